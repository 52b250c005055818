#include "platform/tournament/MatchSession.h"

#include <fmt/format.h>

namespace daub {

bool MatchSession::IsMatchRunning() const {
  return state_ == State::InMatch || state_ == State::ScoreSent || state_ == State::Answered;
}

MatchSession::Step MatchSession::Launch() {
  if (IsMatchRunning()) return Step::Refused(fmt::format("match {} is running", matchId_));
  state_ = State::Launched;
  return {};
}

MatchSession::Step MatchSession::Begin(const std::string& matchId) {
  if (state_ == State::Idle) return Step::Refused("the game has not launched the platform");
  if (IsMatchRunning()) return Step::Refused(fmt::format("match {} is still running; it goes on", matchId_));
  if (played_.contains(matchId))
    return Step::Refused(fmt::format("match {} was played already; a match id is played once", matchId));
  played_.insert(matchId);
  matchId_ = matchId;
  state_ = State::InMatch;
  score_.reset();
  verdict_ = Verdict::None;
  waited_ = 0;
  return {};
}

MatchSession::Step MatchSession::SendScore(int score) {
  if (state_ != State::InMatch) {
    return Step::Refused(score_ ? fmt::format("match {} has its score already", matchId_)
                                : std::string("no match is running"));
  }
  score_ = score;
  state_ = State::ScoreSent;
  waited_ = 0;
  return {};
}

MatchSession::Step MatchSession::Answer(const std::string& matchId, bool accepted) {
  if (matchId != matchId_ || !score_)
    return Step::Refused(fmt::format("an answer for match {}, which has no score waiting", matchId));
  if (verdict_ != Verdict::None) {
    return Step::Refused(verdict_ == Verdict::Unanswered
                             ? fmt::format("the answer for match {} came after its time ran out", matchId)
                             : fmt::format("match {} was answered already", matchId));
  }
  verdict_ = accepted ? Verdict::Accepted : Verdict::Refused;
  if (state_ == State::ScoreSent) state_ = State::Answered;
  return {};
}

MatchSession::Step MatchSession::HandOver() {
  if (!IsMatchRunning()) return Step::Refused("no match is running to hand over");
  state_ = State::HandedOver;
  return {};
}

bool MatchSession::Exit() {
  const bool abandoned = IsMatchRunning();
  if (state_ != State::Idle) state_ = State::Launched;
  return abandoned;
}

bool MatchSession::Tick(double seconds) {
  if (!score_ || verdict_ != Verdict::None || seconds <= 0) return false;
  waited_ += seconds;
  if (waited_ < kAnswerSeconds) return false;
  verdict_ = Verdict::Unanswered;
  if (state_ == State::ScoreSent) state_ = State::Answered;
  return true;
}

const char* MatchSession::StateName(State state) {
  switch (state) {
    case State::Idle:
      return "idle";
    case State::Launched:
      return "launched";
    case State::InMatch:
      return "inMatch";
    case State::ScoreSent:
      return "scoreSent";
    case State::Answered:
      return "answered";
    case State::HandedOver:
      return "handedOver";
  }
  return "unknown";
}

}  // namespace daub
