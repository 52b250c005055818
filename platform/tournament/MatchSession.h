// One match at a time between the game and its tournament platform, whatever carries the
// messages (a script, the desktop's own platform, a host page): launched, in a match (its id),
// score sent, answered, handed over. It keeps the rules every platform adapter must keep, so
// that no match is lost and no failure passes for a success:
//   - a match begins only when none is running, and never twice under one id;
//   - each match gets exactly one score and one hand-over;
//   - an answer counts only for the score of the match it names, once; an answer for another
//     match, or after the time for one ran out, is ignored;
//   - a score not answered within kAnswerSeconds of real time is taken as not sent;
//   - an exit while a match runs abandons it.
// Every call says whether it was taken; a refusal comes with the reason, in words.
#pragma once

#include <optional>
#include <set>
#include <string>

namespace daub {

class MatchSession {
 public:
  enum class State { Idle, Launched, InMatch, ScoreSent, Answered, HandedOver };
  enum class Verdict { None, Accepted, Refused, Unanswered };
  static constexpr double kAnswerSeconds = 30;

  // What a call did: taken, or refused and why.
  struct Step {
    bool taken = true;
    std::string reason;
    explicit operator bool() const { return taken; }
    static Step Refused(std::string why) { return {false, std::move(why)}; }
  };

  State GetState() const { return state_; }
  // The match begun last (its id stays after the hand-over, until the next begins).
  const std::string& MatchId() const { return matchId_; }
  // From the begin until the hand-over or the exit.
  bool IsMatchRunning() const;
  Verdict GetVerdict() const { return verdict_; }
  std::optional<int> Score() const { return score_; }

  Step Launch();
  Step Begin(const std::string& matchId);
  Step SendScore(int score);
  Step Answer(const std::string& matchId, bool accepted);
  Step HandOver();
  // The platform closes: true when a running match was abandoned by it.
  bool Exit();
  // Real time goes on; true once, when the score's answer has just become overdue (the caller
  // then takes the failure path).
  bool Tick(double seconds);

  static const char* StateName(State state);

 private:
  State state_ = State::Idle;
  std::string matchId_;
  std::set<std::string> played_;
  std::optional<int> score_;
  Verdict verdict_ = Verdict::None;
  double waited_ = 0;  // real seconds since the score was sent
};

}  // namespace daub
