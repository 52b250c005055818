#include "replay/MatchWatcher.h"

#include "engine/Engine.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/MatchSnapshot.h"

namespace daub {

MatchWatcher::MatchWatcher(const ScriptedTournament& tournament)
    : tournament_(tournament),
      submissionsBefore_(tournament.Submissions()),
      handOversBefore_(tournament.HandOvers()) {}

void MatchWatcher::AfterFrame(const Engine& engine) {
  ++frames_;
  if (!score_ && tournament_.Submissions() > submissionsBefore_) [[unlikely]] {
    score_ = tournament_.LastSubmittedScore();
    submitFrame_ = frames_;
  }
  if (handOverFrame_ == 0) {
    if (tournament_.HandOvers() <= handOversBefore_) [[likely]]
      return;
    TakeHandOver(engine);
  }
  if (engine.ActiveSceneName() == kCleanUpScene) finished_ = true;
}

void MatchWatcher::TakeHandOver(const Engine& engine) {
  handOverFrame_ = frames_;
  finalState_ = MatchSnapshot::Take();
  finalState_["handOver"] = {{"frame", frames_},
                             {"sceneTime", static_cast<double>(engine.GetTime().timeSinceLevelLoad)}};
}

}  // namespace daub
