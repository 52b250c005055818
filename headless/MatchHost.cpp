#include "headless/MatchHost.h"

#include <string_view>

#include "boot/App.h"
#include "engine/Engine.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/match/GameController.h"
#include "headless/NullAudioDevice.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

MatchHost::MatchHost(const MatchStart& start, Options options) : start_(start), options_(options) {
  AppOptions appOptions;
  appOptions.screenWidth = start.screen.width;
  appOptions.screenHeight = start.screen.height;
  appOptions.deviceModel = start.screen.deviceModel;
  appOptions.safeAreaTop = start.screen.safeArea.top;
  appOptions.safeAreaBottom = start.screen.safeArea.bottom;
  appOptions.dev = start.devMode;
  appOptions.localPlatform = start.localPlatform;
  app_ =
      std::make_unique<App>(App::Config{appOptions, App::Storage::InMemoryUnlessGiven, 1, nullptr, "Init"});
  Engine& engine = app_->GetEngine();
  engine.SetAudioDevice(std::make_unique<NullAudioDevice>());
  engine.Events().SetEnabled(options.journal);
  app_->RegisterScenes();
  // Through start-up to the menu as every session goes, with the stored settings the match
  // starts from, so that start-up reads what the recorded session read.
  start_.Apply(engine, app_->Platform().Tournament(), app_->Platform().Ads());
  app_->LoadStartScene();
  for (int frame = 0;
       frame < kMaxBootFrames && !(engine.ActiveSceneName() == "Menu" && engine.PendingSceneName().empty());
       ++frame)
    engine.StepFixed();
  start_.Apply(engine, app_->Platform().Tournament(), app_->Platform().Ads());
  tapsConnection_ = engine.Input().onTap.Subscribe([this](Vec2, const TapResult& result) { Count(result); });
}

MatchHost::~MatchHost() {
  if (app_) app_->GetEngine().RemoveService(serviceId_);
}

Engine& MatchHost::GetEngine() { return app_->GetEngine(); }

bool MatchHost::Begin() {
  ScriptedTournament& tournament = app_->Platform().Tournament();
  if (!tournament.IsLaunched()) tournament.Launch(std::make_shared<GameController>());
  watcher_ = std::make_unique<MatchWatcher>(tournament, options_.snapshotAtSubmission);
  // After the platform's own tick, as in a recorded session.
  serviceId_ = app_->GetEngine().AddService([this](float) { watcher_->AfterFrame(app_->GetEngine()); });
  return tournament.BeginMatch(start_.match);
}

void MatchHost::Step(float dt) { app_->GetEngine().Step(dt); }

void MatchHost::Count(const TapResult& result) {
  ++taps_;
  if (result.fired == nullptr) return;
  // A slot's button is only enabled while it holds a booster, so a click is a use; the slot
  // keeps the kind it held.
  if (const auto* slot = result.fired->GetComponent<BoosterButtonController>()) {
    ++boostersUsed_;
    if (slot->associatedID >= 0 && slot->associatedID < 4)
      ++boostersByKind_[static_cast<std::size_t>(slot->associatedID)];
  }
}

}  // namespace daub
