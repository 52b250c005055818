// A tournament platform run by a script: the automation driver and tests say when a match begins,
// when the platform exits and how it answers score submissions. Every call the game makes is
// written to the event journal ({"platform": OP, ...}) and counted. The match session keeps the
// rules every platform keeps (one match at a time, one score and one hand-over each, answers only
// for their own match, a score unanswered for 30 s taken as not sent); the platforms built on this
// one (the desktop's, the host page's) keep them through it.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Events.h"
#include "engine/Random.h"
#include "platform/tournament/MatchSession.h"
#include "platform/tournament/TournamentPlatform.h"

namespace daub {

class ScriptedTournament : public TournamentPlatform {
 public:
  enum class SubmitBehaviour { Success, Failure, Silent };
  static constexpr float kDefaultSubmitDelay = 0.3f;
  static constexpr const char* kFailureReason = "The tournament platform rejected the score";

  void Launch(std::shared_ptr<MatchDelegate> matchDelegate) override;
  bool IsLaunched() const override { return matchDelegate_ != nullptr; }
  const MatchInfo& GetMatchInfo() const override { return matchInfo_; }
  const MatchRules& GetMatchRules() const override { return matchInfo_.rules; }
  bool IsMatchInProgress() const override { return session_.IsMatchRunning(); }
  float MatchRandomFloat() override { return matchRandom_.NextFloat(); }
  void SubmitScore(int score, std::function<void()> onSuccess,
                   std::function<void(std::string)> onFailure) override;
  // True when the current match's score was accepted.
  bool EndReplay() override;
  void DisplayTournamentResultsWithScore(int score) override;
  void ReturnToPlatform() override;
  void Update(float unscaledDt) override;

  // The script's side. A match begins only once the platform was launched with a delegate, and
  // only when no match is running (false, and RefusalReason says why).
  bool BeginMatch(MatchInfo matchInfo);
  const std::string& RefusalReason() const { return refusal_; }
  // The platform closes; a match still running is abandoned (onMatchAbandoned, before the
  // delegate hears of the exit).
  void Exit();
  // The platform's answer to the score of match `matchId`: false (and RefusalReason) when it is
  // not the answer the session waits for, which then never reaches the game.
  bool Answer(const std::string& matchId, bool accepted, const std::string& reason = kFailureReason);
  void EnterProgressionRoom();
  // How the next submissions are answered, and after how many seconds of real time.
  void SetSubmitBehaviour(SubmitBehaviour behaviour, float delaySeconds = kDefaultSubmitDelay);
  // Raised for every match that begins, before the delegate hears of it (the input recorder takes
  // the state the match starts from here), to handlers in the order they subscribed.
  Event<const MatchInfo&> onMatchBegin;
  Event<const MatchInfo&> onMatchAbandoned;
  const MatchSession& Session() const { return session_; }
  SubmitBehaviour GetSubmitBehaviour() const { return behaviour_; }
  float SubmitDelay() const { return delay_; }
  // A misbehaving platform, for tests: each answered submission is answered once more, as
  // `second` says, `delaySeconds` after its first answer (unset: answers come once, as they must).
  void SetSecondAnswer(std::optional<SubmitBehaviour> second, float delaySeconds = kDefaultSubmitDelay);

  // What happened, for tests.
  int Launches() const { return launches_; }
  int Submissions() const { return submissions_; }
  // Every score the game tried to submit, the ones not taken (a second of a match) included.
  int SubmissionAttempts() const { return submissions_ + refusedSubmissions_; }
  int HandOvers() const { return resultsDisplays_ + returns_; }
  int ResultsDisplays() const { return resultsDisplays_; }
  int Returns() const { return returns_; }
  int EndReplays() const { return endReplays_; }
  std::optional<int> LastSubmittedScore() const { return lastSubmittedScore_; }
  std::optional<int> LastResultsScore() const { return lastResultsScore_; }
  std::size_t PendingAnswers() const { return pending_.size(); }
  const std::shared_ptr<MatchDelegate>& Delegate() const { return matchDelegate_; }

  static const char* BehaviourName(SubmitBehaviour behaviour);

 private:
  struct ScriptedAnswer {
    double due = 0;
    bool success = true;
    std::string matchId;
  };
  bool HandOver(const char* what);

  std::shared_ptr<MatchDelegate> matchDelegate_;
  MatchInfo matchInfo_;
  MatchSession session_;
  std::string refusal_;
  // The game's callbacks for the score of the current match, until it is answered.
  std::function<void()> onAccepted_;
  std::function<void(std::string)> onRefused_;
  Pcg32 matchRandom_{0};
  SubmitBehaviour behaviour_ = SubmitBehaviour::Success;
  float delay_ = kDefaultSubmitDelay;
  std::optional<SubmitBehaviour> secondAnswer_;
  float secondDelay_ = kDefaultSubmitDelay;
  double now_ = 0;  // real seconds seen by Update
  std::vector<ScriptedAnswer> pending_;
  // Update's rare part, kept apart so that a frame with nothing pending costs two tests.
  void DeliverDue();

  int launches_ = 0;
  int submissions_ = 0;
  int refusedSubmissions_ = 0;
  int resultsDisplays_ = 0;
  int returns_ = 0;
  int endReplays_ = 0;
  std::optional<int> lastSubmittedScore_;
  std::optional<int> lastResultsScore_;
};

}  // namespace daub
