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
  if (const auto step = session_.Launch(); !step) {
    Log::Warning(fmt::format("Tournament platform: no launch while {}", step.reason));
    return;
  }
  matchDelegate_ = std::move(matchDelegate);
  ++launches_;
  RecordPlatformEvent({{"platform", "launch"}});
}

void ScriptedTournament::SubmitScore(int score, std::function<void()> onSuccess,
                                     std::function<void(std::string)> onFailure) {
  if (const auto step = session_.SendScore(score); !step) {
    // One score a match: a second one, or one with no match, is nobody's result.
    Log::Warning(fmt::format("Tournament platform: score {} not taken: {}", score, step.reason));
    ++refusedSubmissions_;
    return;
  }
  ++submissions_;
  lastSubmittedScore_ = score;
  RecordPlatformEvent({{"platform", "submitScore"}, {"score", score}});
  onAccepted_ = std::move(onSuccess);
  onRefused_ = std::move(onFailure);
  if (behaviour_ == SubmitBehaviour::Silent) return;
  const std::string& id = session_.MatchId();
  pending_.push_back(ScriptedAnswer{now_ + delay_, behaviour_ == SubmitBehaviour::Success, id});
  if (secondAnswer_ && *secondAnswer_ != SubmitBehaviour::Silent)
    pending_.push_back(
        ScriptedAnswer{now_ + delay_ + secondDelay_, *secondAnswer_ == SubmitBehaviour::Success, id});
}

bool ScriptedTournament::Answer(const std::string& matchId, bool accepted, const std::string& reason) {
  if (const auto step = session_.Answer(matchId, accepted); !step) {
    refusal_ = step.reason;
    Log::Warning(fmt::format("Tournament platform: {}; ignored", step.reason));
    return false;
  }
  // Taken out first: each answer reaches the game once, whatever its callbacks do.
  auto onAccepted = std::move(onAccepted_);
  auto onRefused = std::move(onRefused_);
  onAccepted_ = nullptr;
  onRefused_ = nullptr;
  if (accepted) {
    if (onAccepted) onAccepted();
  } else if (onRefused) {
    onRefused(reason);
  }
  return true;
}

bool ScriptedTournament::EndReplay() {
  ++endReplays_;
  RecordPlatformEvent({{"platform", "endReplay"}});
  return session_.GetVerdict() == MatchSession::Verdict::Accepted;
}

void ScriptedTournament::DisplayTournamentResultsWithScore(int score) {
  if (!HandOver("results")) return;
  ++resultsDisplays_;
  lastResultsScore_ = score;
  RecordPlatformEvent({{"platform", "displayResults"}, {"score", score}});
}

void ScriptedTournament::ReturnToPlatform() {
  if (!HandOver("return")) return;
  ++returns_;
  RecordPlatformEvent({{"platform", "returnToPlatform"}});
}

bool ScriptedTournament::HandOver(const char* what) {
  const auto step = session_.HandOver();
  if (!step)
    Log::Warning(fmt::format("Tournament platform: hand-over ({}) not taken: {}", what, step.reason));
  return step.taken;
}

void ScriptedTournament::Update(float unscaledDt) {
  if (unscaledDt > 0) now_ += unscaledDt;
  if (!pending_.empty()) [[unlikely]]  // most frames: nothing was submitted
    DeliverDue();
  if (session_.Tick(unscaledDt)) [[unlikely]] {
    // Overdue: the game takes the failure path now, and the answer, should it come, is ignored.
    Log::Warning(fmt::format("Tournament platform: no answer for match {}", session_.MatchId()));
    auto onRefused = std::move(onRefused_);
    onAccepted_ = nullptr;
    onRefused_ = nullptr;
    if (onRefused) onRefused(kNoAnswerReason);
  }
}

void ScriptedTournament::DeliverDue() {
  // Taken out before any callback runs: answers to submissions made by a callback wait for a
  // later Update.
  std::vector<ScriptedAnswer> due;
  std::vector<ScriptedAnswer> waiting;
  for (auto& answer : pending_) (answer.due <= now_ ? due : waiting).push_back(std::move(answer));
  pending_ = std::move(waiting);
  for (const auto& answer : due) Answer(answer.matchId, answer.success, kFailureReason);
}

bool ScriptedTournament::BeginMatch(MatchInfo matchInfo) {
  refusal_.clear();
  if (!matchDelegate_) {
    refusal_ = "the game has not launched the platform";
    Log::Error("Tournament platform: a match cannot begin before the platform is launched with a delegate");
    return false;
  }
  if (const auto step = session_.Begin(matchInfo.matchId); !step) {
    refusal_ = step.reason;
    Log::Warning(fmt::format("Tournament platform: match {} not begun: {}", matchInfo.matchId, step.reason));
    return false;
  }
  matchInfo_ = std::move(matchInfo);
  matchRandom_.Seed(matchInfo_.seed);
  onAccepted_ = nullptr;
  onRefused_ = nullptr;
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
  if (session_.Exit()) {
    Log::Warning(
        fmt::format("Tournament platform: match {} abandoned by the platform's exit", matchInfo_.matchId));
    RecordPlatformEvent({{"platform", "abandon"}, {"matchId", matchInfo_.matchId}});
    onMatchAbandoned.Raise(matchInfo_);
  }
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
