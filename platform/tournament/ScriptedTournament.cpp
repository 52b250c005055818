#include "platform/tournament/ScriptedTournament.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/PlatformJournal.h"

namespace daub {

void ScriptedTournament::Launch(std::shared_ptr<MatchDelegate> matchDelegate) {
  if (!matchDelegate) {
    Log::Error("Tournament platform: launch needs a match delegate");
    return;
  }
  matchDelegate_ = std::move(matchDelegate);
  ++launches_;
  RecordPlatformEvent({{"platform", "launch"}});
}

void ScriptedTournament::SubmitScore(int score, std::function<void()> onSuccess,
                                     std::function<void(std::string)> onFailure) {
  ++submissions_;
  lastSubmittedScore_ = score;
  RecordPlatformEvent({{"platform", "submitScore"}, {"score", score}});
  if (!matchInProgress_)
    Log::Warning(fmt::format("Tournament platform: score {} submitted outside a match", score));
  if (behaviour_ == SubmitBehaviour::Silent) return;
  pending_.push_back(Answer{now_ + delay_, behaviour_ == SubmitBehaviour::Success, onSuccess, onFailure});
  if (secondAnswer_ && *secondAnswer_ != SubmitBehaviour::Silent) {
    pending_.push_back(Answer{now_ + delay_ + secondDelay_, *secondAnswer_ == SubmitBehaviour::Success,
                              std::move(onSuccess), std::move(onFailure)});
  }
}

bool ScriptedTournament::EndReplay() {
  ++endReplays_;
  RecordPlatformEvent({{"platform", "endReplay"}});
  return scoreAccepted_;
}

void ScriptedTournament::DisplayTournamentResultsWithScore(int score) {
  ++resultsDisplays_;
  lastResultsScore_ = score;
  RecordPlatformEvent({{"platform", "displayResults"}, {"score", score}});
  HandOver();
}

void ScriptedTournament::ReturnToPlatform() {
  ++returns_;
  RecordPlatformEvent({{"platform", "returnToPlatform"}});
  HandOver();
}

void ScriptedTournament::HandOver() {
  if (!matchInProgress_) Log::Warning("Tournament platform: hand-over without a match in progress");
  matchInProgress_ = false;
}

void ScriptedTournament::Update(float unscaledDt) {
  if (unscaledDt > 0) now_ += unscaledDt;
  if (!pending_.empty()) [[unlikely]]  // most frames: nothing was submitted
    DeliverDue();
}

void ScriptedTournament::DeliverDue() {
  // Taken out before any callback runs: each answer is delivered once, and answers to
  // submissions made by a callback wait for a later Update.
  std::vector<Answer> due;
  std::vector<Answer> waiting;
  for (auto& answer : pending_) (answer.due <= now_ ? due : waiting).push_back(std::move(answer));
  pending_ = std::move(waiting);
  for (auto& answer : due) {
    if (answer.success) {
      scoreAccepted_ = true;
      if (answer.onSuccess) answer.onSuccess();
    } else if (answer.onFailure) {
      answer.onFailure(kFailureReason);
    }
  }
}

bool ScriptedTournament::BeginMatch(MatchInfo matchInfo) {
  if (!matchDelegate_) {
    Log::Error("Tournament platform: a match cannot begin before the platform is launched with a delegate");
    return false;
  }
  if (matchInProgress_) Log::Warning("Tournament platform: a new match begins while one is in progress");
  matchInfo_ = std::move(matchInfo);
  matchRandom_.Seed(matchInfo_.seed);
  matchInProgress_ = true;
  scoreAccepted_ = false;
  onMatchBegin.Raise(matchInfo_);
  // Held here too, in case the delegate launches the platform again from the notification.
  const auto matchDelegate = matchDelegate_;
  matchDelegate->OnMatchWillBegin(matchInfo_);
  return true;
}

void ScriptedTournament::Exit() {
  if (!matchDelegate_) {
    Log::Error("Tournament platform: exit before the platform was launched");
    return;
  }
  matchInProgress_ = false;
  const auto matchDelegate = matchDelegate_;
  matchDelegate->OnPlatformWillExit();
}

void ScriptedTournament::EnterProgressionRoom() {
  if (!matchDelegate_) {
    Log::Error("Tournament platform: progression room before the platform was launched");
    return;
  }
  const auto matchDelegate = matchDelegate_;
  matchDelegate->OnProgressionRoomEnter();
}

void ScriptedTournament::SetSubmitBehaviour(SubmitBehaviour behaviour, float delaySeconds) {
  behaviour_ = behaviour;
  delay_ = delaySeconds > 0 ? delaySeconds : 0;
}

void ScriptedTournament::SetSecondAnswer(std::optional<SubmitBehaviour> second, float delaySeconds) {
  secondAnswer_ = second;
  secondDelay_ = delaySeconds > 0 ? delaySeconds : 0;
}

const char* ScriptedTournament::BehaviourName(SubmitBehaviour behaviour) {
  switch (behaviour) {
    case SubmitBehaviour::Success:
      return "success";
    case SubmitBehaviour::Failure:
      return "failure";
    case SubmitBehaviour::Silent:
      return "silent";
  }
  return "unknown";
}

}  // namespace daub
