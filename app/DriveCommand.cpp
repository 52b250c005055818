#include "app/DriveCommand.h"

#include <iostream>

#include "assets/AssetFolder.h"
#include "boot/App.h"
#include "drive/Driver.h"
#include "engine/Log.h"
#include "replay/InputRecorder.h"
#include "sdl/audio/MixerAudioDevice.h"
#include "sdl/video/WindowRenderer.h"

namespace daub {

int RunDrive(const AppOptions& options, const DriveOptions& driveOptions, std::istream& in,
             std::ostream& out) {
  // Standard output carries replies only; everything else goes to standard error.
  Log::SetSink(Log::Sink::Stderr);
  Log::SetMemoryLimit(Driver::kLogLinesKept);

  App app(App::Config{options, App::Storage::DataFolder, 1, nullptr, "Init"});
  std::unique_ptr<WindowRenderer> window;
  if (driveOptions.window) {
    std::string error;
    WindowRenderer::Options windowOptions;
    windowOptions.screenWidth = options.screenWidth;
    windowOptions.screenHeight = options.screenHeight;
    windowOptions.title = "Daub (driven)";
    windowOptions.vsync = false;  // the driver sets the pace
    window = WindowRenderer::Open(windowOptions, &error);
    if (!window) {
      std::cerr << "daub drive: " << error << '\n';
      return 1;
    }
    app.GetEngine().SetDrawer(window.get());
    // A window plays as the desktop does, sound included (silent where there is no device).
    auto audio = std::make_unique<MixerAudioDevice>(AssetFolder::Find());
    audio->Open();
    app.GetEngine().SetAudioDevice(std::move(audio));
  }
  app.Boot();
  std::unique_ptr<InputRecorder> recorder;
  if (!driveOptions.record.empty()) {
    recorder = std::make_unique<InputRecorder>(app.GetEngine(), app.Platform().Tournament(),
                                               app.Platform().Ads(), driveOptions.record);
  }

  Driver driver(app, MakeDriveRegistry());
  if (window) {
    // Input comes from the driver; the window's own events only keep it responsive.
    driver.afterFrame = [] {
      SDL_Event event;
      while (SDL_PollEvent(&event) != 0) {
      }
    };
  }
  int status = driver.Run(in, out);
  if (recorder) {
    recorder->Stop();
    if (!recorder->Error().empty()) {
      std::cerr << "daub drive: a match was not recorded: " << recorder->Error() << '\n';
      status = 1;
    }
  }
  app.GetEngine().SetDrawer(nullptr);
  return status;
}

}  // namespace daub
