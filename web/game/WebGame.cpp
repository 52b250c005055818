#include "web/game/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <random>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/RealTimeClock.h"
#include "platform/local/LocalTournament.h"
#include "replay/InputRecorder.h"
#include "sdl/audio/MixerAudioDevice.h"
#include "sdl/video/WindowRenderer.h"
#include "web/game/HostTournament.h"
#include "web/game/WorkerChallengeBot.h"
#ifndef DAUB_TOURNAMENT_BUILD
#include "drive/Driver.h"
#endif

namespace daub {
namespace {

WebGame* current = nullptr;

// clang-format off
EM_JS(void, PageKeepLog, (const char* text, int kept), {
  const logs = Module['daubPage'].matchLogs = Module['daubPage'].matchLogs || [];
  logs.push(UTF8ToString(text));
  while (logs.length > kept) logs.shift();
});
// clang-format on

}  // namespace

bool WebGame::Start() {
  Mode mode = Mode::Play;
#ifndef DAUB_TOURNAMENT_BUILD
  const std::string drive = PageBridge::QueryValue("drive");
  if (drive == "local") {
    mode = Mode::DriveLocal;
  } else if (!drive.empty()) {
    mode = Mode::Drive;
  }
#endif
  auto* game = new WebGame(mode);  // lives as long as the page
  if (!game->OpenWindow()) {
    delete game;
    return false;
  }
  current = game;
  return true;
}

WebGame* WebGame::Current() { return current; }

AppOptions WebGame::OptionsFor(Mode mode, const Screen& screen) {
  AppOptions o;
  o.dataDir = kDataFolder;
  o.screenWidth = screen.width;
  o.screenHeight = screen.height;
  o.deviceModel = screen.deviceModel;
  o.localPlatform = mode != Mode::Drive;
  // The page's own bot plays challenges (in a worker); the desktop's child process cannot.
  o.challengeBot = false;
  return o;
}

WebGame::WebGame(Mode mode) : mode_(mode), viewport_(PageBridge::CurrentViewport()) {
  Log::SetSink(Log::Sink::Stderr);
  Log::SetMemoryLimit(1000);  // played or driven alike (Driver::kLogLinesKept)
  // A completed save is durable here once the browser has it: each one starts the write-back of
  // the in-memory folder to IndexedDB at once, before the game goes on. The page finishes it
  // asynchronously (and again when the tab is hidden); a tab killed in between loses at most
  // that last save, as a machine losing power mid-write would.
  storeWriteBack_ =
      FileSystem::Committed().Subscribe([](const std::filesystem::path&) { PageBridge::WriteBackStore(); });

  const Screen screen = PageBridge::ScreenFor(viewport_, "Browser");
  std::uint64_t seed = 1;
  if (mode == Mode::Play) {
    std::random_device entropy;
    seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  }
  app_ = std::make_unique<App>(
      App::Config{OptionsFor(mode, screen), App::Storage::DataFolder, seed, nullptr, "Init"});
  // A driven page may have a host too (`?host&drive`), so that a test can step a host's match.
  if (mode != Mode::DriveLocal && HostTournament::IsAsked())
    app_->Platform().ReplaceTournament(std::make_unique<HostTournament>(HostTournament::PostToHost));
  Engine& engine = app_->GetEngine();
  engine.SetScreen(screen);
  if (mode != Mode::Drive) {
    if (auto* local = LocalTournament::Current())
      local->SetChallengeBot(std::make_unique<WorkerChallengeBot>());
  }
  if (mode == Mode::Play) {
    engine.Events().SetEnabled(false);  // only the driver reads the journal
    auto audio = std::make_unique<MixerAudioDevice>(kSoundFolder, ".ogg");
    mixer_ = audio.get();
    engine.SetAudioDevice(std::move(audio));
  } else {
    isDriven_ = true;
  }
  clock_ = std::make_unique<RealTimeClock>(engine);
  app_->Boot();
  StartRecording();
}

void WebGame::StartRecording() {
  auto* host = HostTournament::Current();
  // A host takes the log with the score, and the score cannot wait for the hand-over.
  InputRecorder::Options options{.file = {}, .endAtSubmission = host != nullptr};
  recorder_ = std::make_unique<InputRecorder>(app_->GetEngine(), app_->Platform().Tournament(),
                                              app_->Platform().Ads(), std::move(options));
  logDone_ = recorder_->onLogDone.Subscribe([this](const std::string& text, const MatchInfo& match) {
    if (auto* h = HostTournament::Current()) {
      h->TakeLog(text, match);
    } else {
      KeepLog(text, match);
    }
  });
}

void WebGame::KeepLog(const std::string& text, const MatchInfo& match) {
  Log::Info(fmt::format("Recorded match {} ({} bytes)", match.matchId, text.size()));
  PageKeepLog(text.c_str(), kLogsKept);
}

WebGame::~WebGame() {
  logDone_.Reset();
  recorder_.reset();
  if (app_) app_->GetEngine().SetDrawer(nullptr);
}

bool WebGame::OpenWindow() {
  WindowRenderer::Options options;
  options.screenWidth = app_->GetEngine().GetScreen().width;
  options.screenHeight = app_->GetEngine().GetScreen().height;
  std::string error;
  window_ = WindowRenderer::Open(options, &error);
  if (!window_) {
    Log::Error(fmt::format("No canvas to draw on: {}", error));
    return false;
  }
  // The canvas fills the viewport; SDL keeps its pixels at the device's own density.
  SDL_SetWindowSize(window_->NativeWindow(), viewport_.cssWidth, viewport_.cssHeight);
  if (!isDriven_) app_->GetEngine().SetDrawer(window_.get());
  return true;
}

void WebGame::FollowViewport() {
  const PageBridge::Viewport now = PageBridge::CurrentViewport();
  if (now == viewport_ || now.cssWidth <= 0 || now.cssHeight <= 0) return;
  viewport_ = now;
  SDL_SetWindowSize(window_->NativeWindow(), now.cssWidth, now.cssHeight);
  Engine& engine = app_->GetEngine();
  engine.SetScreen(PageBridge::ScreenFor(now, engine.GetScreen().deviceModel));
  Log::Info(fmt::format("Screen now {}x{}", engine.GetScreen().width, engine.GetScreen().height));
  isDrawDue_ = isDrawDue_ || isDriven_;
}

void WebGame::HiddenFrame() {
  Engine& engine = app_->GetEngine();
  FrameDrawer* drawer = engine.Drawer();
  engine.SetDrawer(nullptr);
  Frame();
  engine.SetDrawer(drawer);
}

void WebGame::Frame() {
  Engine& engine = app_->GetEngine();
  const double now = PageBridge::NowMilliseconds();
  const double elapsed = isFirstFrameDone_ ? (now - lastFrameMs_) / 1000.0 : engine.fixedFrameTime;
  lastFrameMs_ = now;
  if (isDriven_) {
    window_->PumpEvents(engine);
    FollowViewport();
    // Time moves only with the driver's requests; the picture follows them here.
    if (isDrawDue_) window_->Draw(engine);
    isDrawDue_ = false;
    return;
  }
  // What a finger did meanwhile belongs to the last frame, after any the clock had to catch up.
  clock_->Advance(elapsed, [&] {
    window_->PumpEvents(engine);
    FollowViewport();
    return true;
  });
  if (!isFirstFrameDone_) {
    isFirstFrameDone_ = true;
    PageBridge::Mark("firstFrame");
    // Sounds come after the first frame, so they never hold up the menu.
    if (mixer_ != nullptr) PageBridge::FetchSounds(kSoundFolder);
  }
  if (!isMenuShown_ && engine.ActiveSceneName() == "Menu") {
    isMenuShown_ = true;
    PageBridge::Mark("menu");
  }
}

void WebGame::SoundsReady() {
  // Opened inside the page, the device stays quiet until the first touch lets it play.
  if (mixer_ != nullptr) mixer_->Open();
}

#ifndef DAUB_TOURNAMENT_BUILD
std::string WebGame::Drive(std::string_view request) {
  Engine& engine = app_->GetEngine();
  if (!driver_) {
    driver_ = std::make_unique<Driver>(*app_, MakeDriveRegistry());
    // A game played on the clock is only observed: its time is not the driver's to move.
    driver_->SetRealTime(mode_ == Mode::Play);
    engine.Events().SetEnabled(true);  // a game taken over mid-play reports from now on
  }
  if (mode_ == Mode::Play) return driver_->HandleLine(request);
  // Drawing every stepped frame would crawl on software GL: the next animation frame draws.
  engine.SetDrawer(nullptr);
  std::string reply = driver_->HandleLine(request);
  isDrawDue_ = true;
  return reply;
}
#endif

}  // namespace daub
