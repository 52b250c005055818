#include "web/game/WebGame.h"

#include <emscripten.h>

#include <algorithm>
#include <random>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/RealTimeClock.h"
#include "game/scoring/ScoreManager.h"
#include "local/LocalTournament.h"
#include "platform/haptics/RecordingVibration.h"
#include "replay/InputRecorder.h"
#include "sdl/audio/MixerAudioDevice.h"
#include "sdl/video/WindowRenderer.h"
#include "web/game/HostAdService.h"
#include "web/game/HostTournament.h"
#include "web/game/MatchLeftMarker.h"
#include "web/game/PageVibration.h"
#include "web/game/WorkerChallengeBot.h"
#ifndef DAUB_TOURNAMENT_BUILD
#include "drive/Driver.h"
#include "web/game/WorkerChallengeBot.h"
#endif

namespace daub {
namespace {

WebGame* current = nullptr;
std::string startProblem;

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
  DriveAddress address;
#ifndef DAUB_TOURNAMENT_BUILD
  const std::string drive = PageBridge::QueryValue("drive");
  if (drive == "local") {
    mode = Mode::DriveLocal;
  } else if (!drive.empty()) {
    mode = Mode::Drive;
  }
  if (mode != Mode::Play) {
    try {
      const int height = PageBridge::ScreenFor(PageBridge::CurrentViewport(), "Browser").height;
      address = DriveAddress::Read(PageBridge::QueryText, height);
    } catch (const std::invalid_argument& e) {
      // As `daub drive` refuses to start on a bad option; the driver's replies say why.
      startProblem = e.what();
      Log::Error(startProblem);
      return false;
    }
  }
#endif
  auto* game = new WebGame(mode, address);  // lives as long as the page
  if (!game->OpenWindow()) {
    delete game;
    return false;
  }
  current = game;
  return true;
}

WebGame* WebGame::Current() { return current; }

const std::string& WebGame::StartProblem() { return startProblem; }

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

WebGame::WebGame(Mode mode, const DriveAddress& address)
    : mode_(mode), viewport_(PageBridge::CurrentViewport()), safeAreaOption_(address.SafeArea()) {
#ifdef DAUB_TOURNAMENT_BUILD
  // A player's console hears of problems only: a match writes hundreds of lines, and no driver
  // is here to read them.
  Log::SetSink(Log::Sink::StderrProblems);
#else
  Log::SetSink(Log::Sink::Stderr);
#endif
  Log::SetMemoryLimit(1000);  // played or driven alike (Driver::kLogLinesKept)
  // A completed save is durable here once the browser has it: each one hands its file to the
  // page at once, which writes it to IndexedDB asynchronously (and at once when the tab is
  // hidden); a tab killed in between loses at most that last save, as a machine losing power
  // mid-write would. While the browser keeps nothing, the stores say so.
  storeWriteBack_ = FileSystem::Committed().Subscribe(
      [](const std::filesystem::path& path) { PageBridge::WriteBackStore(path.string()); });
  FileSystem::SetStorageKeeps([] { return PageBridge::StoreKeeps(); });

  AppOptions options = OptionsFor(mode, PageBridge::ScreenFor(viewport_, "Browser"));
  address.ApplyTo(options);
  const Screen screen = ScreenOf(viewport_, options.deviceModel);
  std::uint64_t seed = 1;
  if (mode == Mode::Play) {
    std::random_device entropy;
    seed = (static_cast<std::uint64_t>(entropy()) << 32) ^ entropy();
  }
  app_ = std::make_unique<App>(App::Config{options, App::Storage::DataFolder, seed, nullptr, "Init"});
  // A driven page may have a host too (`?host&drive`), so that a test can step a host's match.
  if (mode != Mode::DriveLocal && HostTournament::IsAsked()) UseHost();
  Engine& engine = app_->GetEngine();
  engine.SetScreen(screen);
  app_->Platform().Vibration().ForwardTo(std::make_unique<PageVibration>());
#ifndef DAUB_TOURNAMENT_BUILD
  // The challenge bot plays matches of its own: it belongs to the local platform's page, never
  // to a tournament's.
  if (mode != Mode::Drive) {
    if (auto* local = LocalTournament::Current())
      local->SetChallengeBot(std::make_unique<WorkerChallengeBot>());
  }
#endif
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
  FollowMatches();
}

void WebGame::UseHost() {
  auto host = std::make_unique<HostTournament>(HostTournament::PostToHost);
  host->SetScoreSoFar([] { return ScoreManager::GetTotalScore(); });
  HostTournament& tournament = *host;
  app_->Platform().ReplaceTournament(std::move(host));
  app_->Platform().ReplaceAds(std::make_unique<HostAdService>(
      [](const nlohmann::json& message) {
        nlohmann::json m = message;
        m["daub"] = HostTournament::kProtocol;
        HostTournament::PostToHost(m);
      },
      [&tournament] { return tournament.GetMatchInfo().matchId; }));
}

void WebGame::FollowMatches() {
  leftMarker_ = std::make_unique<MatchLeftMarker>(kDataFolder);
  leftMatch_ = leftMarker_->TakeLeftMatch();
  matchBegins_ = app_->Platform().Tournament().onMatchBegin.Subscribe([this](const MatchInfo& match) {
    leftMarker_->Began(match.matchId);
    wasMatchRunning_ = true;
  });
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

Screen WebGame::ScreenOf(const PageBridge::Viewport& viewport, const std::string& deviceModel) const {
  Screen screen = PageBridge::ScreenFor(viewport, deviceModel);
  if (safeAreaOption_) {
    screen.safeArea.top = safeAreaOption_->top;
    screen.safeArea.bottom = safeAreaOption_->bottom;
  }
  return screen;
}

void WebGame::FollowViewport() {
  const PageBridge::Viewport now = PageBridge::CurrentViewport();
  if (now == viewport_ || now.cssWidth <= 0 || now.cssHeight <= 0) return;
  viewport_ = now;
  SDL_SetWindowSize(window_->NativeWindow(), now.cssWidth, now.cssHeight);
  Engine& engine = app_->GetEngine();
  engine.SetScreen(ScreenOf(now, engine.GetScreen().deviceModel));
  Log::Info(fmt::format("Screen now {}x{}", engine.GetScreen().width, engine.GetScreen().height));
  isDrawDue_ = isDrawDue_ || isDriven_;
}

void WebGame::HiddenFrame() {
  if (!app_) return;
  Engine& engine = app_->GetEngine();
  FrameDrawer* drawer = engine.Drawer();
  engine.SetDrawer(nullptr);
  Frame();
  engine.SetDrawer(drawer);
}

void WebGame::Frame() {
  if (!app_) return;
  Engine& engine = app_->GetEngine();
  const double now = PageBridge::NowMilliseconds();
  const double elapsed = isFirstFrameDone_ ? (now - lastFrameMs_) / 1000.0 : engine.fixedFrameTime;
  lastFrameMs_ = now;
  if (isDriven_) {
    window_->PumpEvents(engine);
    FollowViewport();
    // Time moves only with the driver's requests. The picture is for a person watching: drawn
    // once the requests pause, so a script that sends them back to back never waits on one.
    if (isDrawDue_ && now - lastRequestMs_ >= kQuietMs && PageBridge::IsVisible()) {
      window_->Draw(engine);
      PageBridge::CountDrivenDraw();
      isDrawDue_ = false;
    }
    NoteFirstFrame();
    wakeLock_.Follow(engine);
    NoteStartUp();
    return;
  }
  // What a finger did meanwhile belongs to the last frame, after any the clock had to catch up.
  clock_->Advance(elapsed, [&] {
    window_->PumpEvents(engine);
    FollowViewport();
    return true;
  });
  NoteFirstFrame();
  wakeLock_.Follow(engine);
  NoteStartUp();
}

void WebGame::NoteStartUp() {
  // A match that is over (handed over or abandoned) is no longer in play.
  if (wasMatchRunning_ && !app_->Platform().Tournament().IsMatchInProgress()) {
    wasMatchRunning_ = false;
    leftMarker_->Ended();
  }
  if (!isMenuShown_ && app_->GetEngine().ActiveSceneName() == "Menu") {
    isMenuShown_ = true;
    PageBridge::Mark("menu");
    auto* host = HostTournament::Current();
    if (host != nullptr) host->SayReady();
    if (leftMatch_) {
      if (host != nullptr) host->ReportLeftMatch(*leftMatch_);
      PageBridge::Notice(host != nullptr
                             ? "Your last match was left before its end; it was reported as abandoned."
                             : "Your last match was left before its end, so it has no score.",
                         8);
      leftMatch_.reset();
    }
  }
}

void WebGame::SaveNow() {
  if (app_) app_->GetEngine().Settings().Save();
}

// The page's loading screen goes with the first frame, in a driven page too.
void WebGame::NoteFirstFrame() {
  if (isFirstFrameDone_) return;
  isFirstFrameDone_ = true;
  PageBridge::Mark("firstFrame");
  // Sounds come after the first frame, so they never hold up the menu.
  if (mixer_ != nullptr) PageBridge::FetchSounds(kSoundFolder);
}

void WebGame::SoundsReady() {
  // Opened inside the page, the device stays quiet until the first touch lets it play.
  if (mixer_ != nullptr) mixer_->Open();
}

#ifndef DAUB_TOURNAMENT_BUILD
namespace {

bool AsksForPicture(std::string_view request) {
  const nlohmann::json doc = nlohmann::json::parse(request, nullptr, false);
  if (!doc.is_object()) return false;
  for (const char* field : {"cmd", "command"}) {
    const auto it = doc.find(field);
    if (it != doc.end() && it->is_string() && *it == "screenshot") return true;
  }
  return false;
}

}  // namespace

std::string WebGame::Drive(std::string_view request) {
  if (isEnded_) {
    return R"json({"ok":false,"error":{"type":"unavailable","message":"the driver's session has ended (quit)"}})json";
  }
  Engine& engine = app_->GetEngine();
  if (!driver_) {
    driver_ = std::make_unique<Driver>(*app_, MakeDriveRegistry());
    // A game played on the clock is only observed: its time is not the driver's to move.
    driver_->SetRealTime(mode_ == Mode::Play);
    engine.Events().SetEnabled(true);  // a game taken over mid-play reports from now on
  }
  if (mode_ == Mode::Play) return driver_->HandleLine(request);
  // Drawing every stepped frame would crawl on software GL: the animation frames draw.
  engine.SetDrawer(nullptr);
  std::string reply = driver_->HandleLine(request);
  lastRequestMs_ = PageBridge::NowMilliseconds();
  isDrawDue_ = true;
  if (driver_->Finished()) {
    EndSession();
  } else if (AsksForPicture(request)) {
    // The canvas shows what the picture shows.
    window_->Draw(engine);
    PageBridge::CountDrivenDraw();
    isDrawDue_ = false;
  }
  return reply;
}

// As `daub drive` ends on `quit`: the match being recorded is closed and its log kept, the app
// closes and writes what it had not saved, and the page stops stepping and drawing.
void WebGame::EndSession() {
  isEnded_ = true;
  recorder_.reset();
  logDone_.Reset();
  driver_.reset();
  clock_.reset();
  app_->GetEngine().SetDrawer(nullptr);
  mixer_ = nullptr;
  app_.reset();
  emscripten_cancel_main_loop();
  PageBridge::EndSession();
}
#endif

}  // namespace daub
