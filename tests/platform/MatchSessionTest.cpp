// The match session's rules, as every platform adapter keeps them: one match at a time, each id
// once, one score and one hand-over a match, an answer only for its own match and once, a score
// unanswered for 30 s taken as not sent, an exit that abandons a running match.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/tournament/MatchSession.h"

namespace daub {
namespace {

using State = MatchSession::State;
using Verdict = MatchSession::Verdict;

// A session launched and in match "m1" with its score 500 sent.
MatchSession Scored() {
  MatchSession s;
  s.Launch();
  s.Begin("m1");
  s.SendScore(500);
  return s;
}

TEST(MatchSession, GoesFromLaunchThroughItsMatchToTheHandOver) {
  MatchSession s;
  EXPECT_EQ(s.GetState(), State::Idle);
  EXPECT_FALSE(s.Begin("m1")) << "not launched";
  ASSERT_TRUE(s.Launch());
  ASSERT_TRUE(s.Begin("m1"));
  EXPECT_EQ(s.GetState(), State::InMatch);
  EXPECT_TRUE(s.IsMatchRunning());
  ASSERT_TRUE(s.SendScore(500));
  EXPECT_EQ(s.GetState(), State::ScoreSent);
  ASSERT_TRUE(s.Answer("m1", true));
  EXPECT_EQ(s.GetState(), State::Answered);
  EXPECT_EQ(s.GetVerdict(), Verdict::Accepted);
  ASSERT_TRUE(s.HandOver());
  EXPECT_EQ(s.GetState(), State::HandedOver);
  EXPECT_FALSE(s.IsMatchRunning());
  EXPECT_EQ(s.Score(), 500);
  ASSERT_TRUE(s.Begin("m2")) << "the next match may begin after the hand-over";
  EXPECT_EQ(s.Score(), std::nullopt);
  EXPECT_EQ(s.GetVerdict(), Verdict::None);
}

TEST(MatchSession, RefusesWhatWouldLoseAMatchOrPassAFailureForASuccess) {
  struct Case {
    std::string name;
    std::function<MatchSession::Step(MatchSession&)> act;  // on a session with m1's score sent
    std::string reason;                                    // part of the refusal
  };
  const std::vector<Case> cases{
      {"a second begin", [](MatchSession& s) { return s.Begin("m2"); }, "m1 is still running"},
      {"a second score", [](MatchSession& s) { return s.SendScore(9); }, "has its score already"},
      {"an answer for another match", [](MatchSession& s) { return s.Answer("m0", true); },
       "no score waiting"},
      {"a second answer",
       [](MatchSession& s) {
         s.Answer("m1", false);
         return s.Answer("m1", true);
       },
       "answered already"},
      {"an answer after its time",
       [](MatchSession& s) {
         s.Tick(MatchSession::kAnswerSeconds);
         return s.Answer("m1", true);
       },
       "after its time ran out"},
      {"a second hand-over",
       [](MatchSession& s) {
         s.HandOver();
         return s.HandOver();
       },
       "no match is running"},
      {"a replayed match id",
       [](MatchSession& s) {
         s.HandOver();
         return s.Begin("m1");
       },
       "was played already"},
  };
  for (const Case& c : cases) {
    MatchSession s = Scored();
    const MatchSession::Step step = c.act(s);
    EXPECT_FALSE(step) << c.name;
    EXPECT_NE(step.reason.find(c.reason), std::string::npos) << c.name << ": " << step.reason;
  }
  // What a refusal leaves: the match that ran is the one that runs.
  MatchSession s = Scored();
  s.Begin("m2");
  EXPECT_EQ(s.MatchId(), "m1");
  EXPECT_EQ(s.Score(), 500);
}

TEST(MatchSession, AScoreNotAnsweredInTimeIsNotSentAndSaysSoOnce) {
  MatchSession s = Scored();
  EXPECT_FALSE(s.Tick(MatchSession::kAnswerSeconds - 0.5));
  EXPECT_EQ(s.GetVerdict(), Verdict::None);
  EXPECT_TRUE(s.Tick(0.5)) << "overdue now";
  EXPECT_EQ(s.GetVerdict(), Verdict::Unanswered);
  EXPECT_FALSE(s.Tick(10)) << "said once";
  // An answer that came in time stops the clock.
  MatchSession answered = Scored();
  answered.Answer("m1", false);
  EXPECT_FALSE(answered.Tick(60));
  EXPECT_EQ(answered.GetVerdict(), Verdict::Refused);
  // A late answer for the same match, after its hand-over but before the next match, still counts.
  MatchSession late = Scored();
  late.HandOver();
  EXPECT_TRUE(late.Answer("m1", true));
  EXPECT_EQ(late.GetVerdict(), Verdict::Accepted);
}

TEST(MatchSession, AnExitAbandonsARunningMatchOnly) {
  MatchSession s;
  s.Launch();
  EXPECT_FALSE(s.Exit()) << "nothing was running";
  s.Begin("m1");
  EXPECT_TRUE(s.Exit());
  EXPECT_EQ(s.GetState(), State::Launched);
  EXPECT_FALSE(s.SendScore(1)) << "an abandoned match takes no score";
  EXPECT_TRUE(s.Begin("m2"));
  s.SendScore(3);
  s.HandOver();
  EXPECT_FALSE(s.Exit()) << "handed over: nothing to abandon";
}

}  // namespace
}  // namespace daub
