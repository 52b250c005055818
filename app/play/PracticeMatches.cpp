#include "app/play/PracticeMatches.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

PracticeMatches::PracticeMatches(Engine& engine, ScriptedTournament& tournament)
    : engine_(engine), tournament_(tournament) {
  launchesSeen_ = tournament_.Launches();
  handOversSeen_ = tournament_.HandOvers();
  service_ = engine_.AddService([this](float dt) { Tick(dt); });
}

PracticeMatches::~PracticeMatches() { engine_.RemoveService(service_); }

void PracticeMatches::Tick(float unscaledDt) {
  if (tournament_.Launches() != launchesSeen_) {
    launchesSeen_ = tournament_.Launches();
    BeginPracticeMatch();
  }
  if (tournament_.HandOvers() != handOversSeen_) {
    handOversSeen_ = tournament_.HandOvers();
    exitIn_ = kResultsSeconds;
  }
  if (exitIn_ < 0) return;
  exitIn_ -= unscaledDt;
  if (exitIn_ < 0) tournament_.Exit();
}

void PracticeMatches::BeginPracticeMatch() {
  MatchInfo info;
  info.seed = engine_.Random().NextU32();
  info.rules = {{"mode", engine_.Settings().GetInt("GameMode", 1) == 2 ? "2Card" : "1Card"}};
  info.matchId = "practice";
  Log::Info("Local platform: a practice match begins");
  tournament_.BeginMatch(std::move(info));
}

}  // namespace daub
