#include "app/SnapshotCommand.h"

#include <cmath>
#include <iostream>
#include <memory>

#include <fmt/format.h>

#include "boot/App.h"
#include "bots/Bot.h"
#include "bots/BotFactory.h"
#include "bots/BotView.h"
#include "engine/Log.h"
#include "game/match/GameController.h"
#include "platform/tournament/ScriptedTournament.h"
#include "sdl/video/SoftwareRenderer.h"

namespace daub {
namespace {

constexpr const char* kGameScene = "Game";
// Start-up reaches the menu in a few frames; the match begins after at most this many anyway.
constexpr int kMaxBootFrames = 600;

std::int64_t FramesFor(double seconds, double dt) {
  return static_cast<std::int64_t>(std::ceil(seconds / dt - 1e-6));
}

// The game scene only opens when the platform begins a match, so begin one, as the menu's
// hand-over and the driver's beginMatch do.
bool BeginScriptedMatch(App& app, const AppOptions& options, const SnapshotOptions& snapshot) {
  Engine& engine = app.GetEngine();
  for (int frame = 0;
       frame < kMaxBootFrames && !(engine.ActiveSceneName() == "Menu" && engine.PendingSceneName().empty());
       ++frame)
    engine.StepFixed();
  ScriptedTournament& tournament = app.Platform().Tournament();
  if (!tournament.IsLaunched()) tournament.Launch(std::make_shared<GameController>());
  MatchInfo info;
  info.seed = options.seed.value_or(1);
  info.rules = {{"mode", snapshot.rules}};
  info.cash = snapshot.cash;
  info.matchId = "snapshot-1";
  return tournament.BeginMatch(std::move(info));
}

}  // namespace

std::string CheckSnapshot(const SnapshotOptions& snapshot) {
  if (snapshot.rules != "1Card" && snapshot.rules != "2Card") return "--rules must be 1Card or 2Card";
  if (!BotFactory::Make(snapshot.bot, 0)) {
    return fmt::format("--bot '{}' is not a bot; the bots are {}", snapshot.bot,
                       fmt::join(BotFactory::Names(), ", "));
  }
  return {};
}

int RunSnapshot(const AppOptions& options, const SnapshotOptions& snapshot) {
  Log::SetSink(Log::Sink::Stderr);
  Log::SetMemoryLimit(0);

  const bool isGame = snapshot.scene == kGameScene;
  // A picture must not change the player's settings: nothing on disk unless a folder is given.
  App app(
      App::Config{options, App::Storage::InMemoryUnlessGiven, 1, nullptr, isGame ? "Init" : snapshot.scene});
  Engine& engine = app.GetEngine();
  engine.Events().SetEnabled(false);
  app.RegisterScenes();
  if (!engine.HasScene(snapshot.scene)) {
    std::cerr << fmt::format("daub snapshot: no scene '{}' (scenes: {})\n", snapshot.scene,
                             fmt::join(engine.SceneNames(), ", "));
    return 2;
  }
  app.LoadStartScene();

  const double dt = static_cast<double>(engine.fixedFrameTime);
  if (isGame) {
    if (!BeginScriptedMatch(app, options, snapshot)) {
      std::cerr << "daub snapshot: the platform did not begin the match\n";
      return 1;
    }
    // The player looks after each frame and taps before the next, as in a simulated match.
    std::unique_ptr<Bot> bot = BotFactory::Make(snapshot.bot, options.seed.value_or(1));
    BotView view(engine);
    const std::int64_t frames = std::max<std::int64_t>(1, FramesFor(snapshot.seconds, dt));
    for (std::int64_t i = 0; i < frames; ++i) {
      view.Refresh();
      bot->Think(view);
      engine.StepFixed();
    }
  } else {
    // The scene opens on the first frame, so there is always at least one.
    const std::int64_t frames = std::max<std::int64_t>(1, FramesFor(snapshot.seconds, dt));
    for (std::int64_t i = 0; i < frames; ++i) engine.StepFixed();
  }

  std::string error;
  auto renderer = SoftwareRenderer::Create(options.screenWidth, options.screenHeight, &error);
  if (!renderer) {
    std::cerr << "daub snapshot: cannot render: " << error << '\n';
    return 1;
  }
  renderer->Render(engine);
  if (!renderer->SavePng(snapshot.out, &error)) {
    std::cerr << fmt::format("daub snapshot: cannot write '{}': {}\n", snapshot.out, error);
    return 1;
  }
  return 0;
}

}  // namespace daub
