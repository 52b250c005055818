#include "app/PlayCommand.h"

#include <iostream>
#include <random>

#include <fmt/format.h>

#include "app/LaunchClock.h"
#include "assets/AssetFolder.h"
#include "boot/App.h"
#include "engine/Log.h"
#include "engine/RealTimeClock.h"
#include "replay/InputRecorder.h"
#include "sdl/audio/MixerAudioDevice.h"
#include "sdl/video/FramePacer.h"
#include "sdl/video/WindowRenderer.h"

namespace daub {

int RunPlay(const AppOptions& options, const std::string& recordFile) {
  Log::SetSink(Log::Sink::Stderr);
  Log::SetMemoryLimit(1000);

  // A new game every time unless a seed is asked for.
  std::random_device entropy;
  const std::uint64_t seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  App app(App::Config{options, App::Storage::DataFolder, seed, nullptr, "Init"});
  Engine& engine = app.GetEngine();
  engine.Events().SetEnabled(false);  // only the driver reads the journal

  WindowRenderer::Options windowOptions;
  windowOptions.screenWidth = options.screenWidth;
  windowOptions.screenHeight = options.screenHeight;
  std::string error;
  auto window = WindowRenderer::Open(windowOptions, &error);
  if (!window) {
    std::cerr << "daub play: " << error << '\n';
    return 1;
  }
  engine.SetDrawer(window.get());
  auto audio = std::make_unique<MixerAudioDevice>(AssetFolder::Find());
  MixerAudioDevice& mixer = *audio;
  engine.SetAudioDevice(std::move(audio));
  app.Boot();
  std::unique_ptr<InputRecorder> recorder;
  if (!recordFile.empty())
    recorder = std::make_unique<InputRecorder>(engine, app.Platform().Tournament(), app.Platform().Ads(),
                                               recordFile);

  FramePacer pacer;
  RealTimeClock clock(engine);
  bool isFirstFrame = true;
  for (;;) {
    // Vsync usually sets the pace; the cap keeps a display without it from spinning.
    const int target = engine.GetTime().targetFrameRate;
    const double elapsed = pacer.Tick(target > 0 ? target : 240);
    if (!clock.Advance(elapsed, [&] { return window->PumpEvents(engine); })) break;
    if (isFirstFrame) {
      isFirstFrame = false;
      Log::Info(fmt::format("First frame on screen {:.0f} ms after launch",
                            LaunchClock::MillisecondsSinceLaunch()));
    }
    // Sound starts once the first frame is on screen, so opening the device never delays it.
    if (!mixer.IsOpen()) mixer.Open();
  }
  std::string recordError;
  if (recorder) {
    recorder->Stop();
    recordError = recorder->Error();
    recorder.reset();
  }
  engine.SetDrawer(nullptr);
  engine.Settings().Save();
  if (!recordError.empty()) {
    std::cerr << "daub play: a match was not recorded: " << recordError << '\n';
    return 1;
  }
  return 0;
}

}  // namespace daub
