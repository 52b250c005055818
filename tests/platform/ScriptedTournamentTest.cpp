#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {
namespace {

class RecordingDelegate : public MatchDelegate {
 public:
  void OnMatchWillBegin(const MatchInfo& info) override { calls.push_back("begin " + info.matchId); }
  void OnPlatformWillExit() override { calls.push_back("exit"); }
  void OnProgressionRoomEnter() override { calls.push_back("progression"); }
  std::vector<std::string> calls;
};

MatchInfo Match(std::uint64_t seed, std::optional<bool> cash = false) {
  return MatchInfo{seed, cash, {{"mode", "1Card"}, {"cards", "2Card"}}, "m" + std::to_string(seed)};
}

class TournamentTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::SetSink(Log::Sink::None); }
  void TearDown() override { Log::SetSink(Log::Sink::Stderr); }
  void LaunchAndBegin(std::uint64_t seed = 1) {
    platform.Launch(matchDelegate);
    ASSERT_TRUE(platform.BeginMatch(Match(seed)));
  }
  // Steps the platform's clock by `seconds` in frames of 1/60 s.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) platform.Update(1.0f / 60.0f);
  }

  Engine engine;  // holds the event journal
  ScriptedTournament platform;
  std::shared_ptr<RecordingDelegate> matchDelegate = std::make_shared<RecordingDelegate>();
};

TEST_F(TournamentTest, MatchBeginsOnlyAfterALaunchWithADelegate) {
  EXPECT_FALSE(platform.BeginMatch(Match(1)));
  platform.Launch(nullptr);
  EXPECT_FALSE(platform.IsLaunched());
  EXPECT_FALSE(platform.BeginMatch(Match(1)));
  EXPECT_FALSE(platform.IsMatchInProgress());
  ASSERT_GE(Log::Lines().size(), 3u);
  EXPECT_EQ(Log::Lines().back().level, LogLevel::Error);

  platform.Launch(matchDelegate);
  EXPECT_TRUE(platform.IsLaunched());
  EXPECT_TRUE(platform.BeginMatch(Match(1)));
  EXPECT_EQ(matchDelegate->calls, (std::vector<std::string>{"begin m1"}));
}

TEST_F(TournamentTest, BeginObserverHearsOfTheMatchBeforeTheDelegate) {
  std::vector<std::string> heard;
  const Connection observer = platform.onMatchBegin.Subscribe([&](const MatchInfo& info) {
    heard.push_back(info.matchId);
    EXPECT_TRUE(platform.IsMatchInProgress());
    EXPECT_TRUE(matchDelegate->calls.empty());
  });
  LaunchAndBegin(3);
  EXPECT_EQ(heard, std::vector<std::string>{"m3"});
  EXPECT_EQ(matchDelegate->calls, std::vector<std::string>{"begin m3"});
}

TEST_F(TournamentTest, MatchRecordAndRulesAreTheOnesBegun) {
  LaunchAndBegin(77);
  EXPECT_TRUE(platform.IsMatchInProgress());
  EXPECT_EQ(platform.GetMatchInfo().seed, 77u);
  EXPECT_EQ(platform.GetMatchInfo().cash, std::optional<bool>(false));
  const MatchRules expected{{"mode", "1Card"}, {"cards", "2Card"}};
  EXPECT_EQ(platform.GetMatchRules(), expected) << "rules keep the order they were given in";
}

TEST_F(TournamentTest, HandOverEndsTheMatchAndExitNotifiesTheDelegate) {
  LaunchAndBegin();
  platform.DisplayTournamentResultsWithScore(900);
  EXPECT_FALSE(platform.IsMatchInProgress());
  platform.BeginMatch(Match(2));
  platform.ReturnToPlatform();
  EXPECT_FALSE(platform.IsMatchInProgress());
  platform.EnterProgressionRoom();
  platform.Exit();
  EXPECT_EQ(matchDelegate->calls, (std::vector<std::string>{"begin m1", "begin m2", "progression", "exit"}));
  EXPECT_EQ(platform.HandOvers(), 2);
  EXPECT_EQ(platform.ResultsDisplays(), 1);
  EXPECT_EQ(platform.LastResultsScore(), 900);
}

TEST_F(TournamentTest, EveryCallIsJournaled) {
  engine.Events().Take();
  LaunchAndBegin();
  platform.SubmitScore(1234, nullptr, nullptr);
  Run(1);
  platform.EndReplay();
  platform.DisplayTournamentResultsWithScore(1234);
  platform.ReturnToPlatform();  // one hand-over a match: not taken, not journaled
  ASSERT_TRUE(platform.BeginMatch(Match(2)));
  platform.Exit();
  const std::vector<nlohmann::json> expected{
      {{"platform", "launch"}},
      {{"platform", "submitScore"}, {"score", 1234}},
      {{"platform", "endReplay"}},
      {{"platform", "displayResults"}, {"score", 1234}},
      {{"platform", "abandon"}, {"matchId", "m2"}},
  };
  EXPECT_EQ(engine.Events().Take(), expected);
}

// Answers come from Update, after the delay, once; a silent platform never answers.
TEST_F(TournamentTest, SubmissionIsAnsweredAsScripted) {
  using Behaviour = ScriptedTournament::SubmitBehaviour;
  struct Case {
    Behaviour behaviour;
    std::vector<std::string> answers;
  };
  const std::vector<Case> cases{
      {Behaviour::Success, {"success"}},
      {Behaviour::Failure, {std::string("failure: ") + ScriptedTournament::kFailureReason}},
      {Behaviour::Silent, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ScriptedTournament::BehaviourName(c.behaviour));
    ScriptedTournament fresh;
    fresh.Launch(matchDelegate);
    fresh.BeginMatch(Match(1));
    fresh.SetSubmitBehaviour(c.behaviour, 0.5f);
    std::vector<std::string> answers;
    fresh.SubmitScore(
        10, [&] { answers.push_back("success"); },
        [&](std::string why) { answers.push_back("failure: " + why); });
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    for (int i = 0; i < 29; ++i) fresh.Update(1.0f / 60.0f);
    EXPECT_TRUE(answers.empty()) << "not before the delay";
    fresh.Update(1.0f / 60.0f);
    for (int i = 0; i < 600; ++i) fresh.Update(1.0f / 60.0f);
    EXPECT_EQ(answers, c.answers);
    EXPECT_EQ(fresh.PendingAnswers(), 0u);
    EXPECT_EQ(fresh.Submissions(), 1);
    EXPECT_EQ(fresh.LastSubmittedScore(), 10);
  }
}

TEST_F(TournamentTest, DefaultAnswerIsSuccessAfterAShortDelay) {
  LaunchAndBegin();
  int successes = 0;
  platform.SubmitScore(
      5, [&] { ++successes; }, nullptr);
  Run(0.25f);
  EXPECT_EQ(successes, 0);
  Run(0.1f);
  EXPECT_EQ(successes, 1);
}

TEST_F(TournamentTest, ZeroDelayStillWaitsForTheNextUpdate) {
  LaunchAndBegin();
  platform.SetSubmitBehaviour(ScriptedTournament::SubmitBehaviour::Success, 0);
  int successes = 0;
  platform.SubmitScore(
      5, [&] { ++successes; }, nullptr);
  EXPECT_EQ(successes, 0);
  platform.Update(0);
  EXPECT_EQ(successes, 1);
}

TEST_F(TournamentTest, BehaviourIsTakenAtSubmissionAndASecondScoreOfTheMatchIsNotTaken) {
  LaunchAndBegin();
  platform.SetSubmitBehaviour(ScriptedTournament::SubmitBehaviour::Failure, 0);
  std::vector<std::string> answers;
  platform.SubmitScore(1, nullptr, [&](std::string) {
    answers.push_back("failed 1");
    platform.SubmitScore(
        2, [&] { answers.push_back("ok 2"); }, nullptr);
  });
  platform.SetSubmitBehaviour(ScriptedTournament::SubmitBehaviour::Success, 0);
  for (int i = 0; i < 3; ++i) platform.Update(0.1f);
  EXPECT_EQ(answers, (std::vector<std::string>{"failed 1"}));
  EXPECT_EQ(platform.Submissions(), 1);
  EXPECT_EQ(platform.LastSubmittedScore(), 1);
}

TEST_F(TournamentTest, EndReplayTellsWhetherTheScoreWasAccepted) {
  platform.Launch(matchDelegate);
  using Behaviour = ScriptedTournament::SubmitBehaviour;
  std::uint64_t seed = 0;
  for (const Behaviour b : {Behaviour::Failure, Behaviour::Success}) {
    ASSERT_TRUE(platform.BeginMatch(Match(++seed)));
    EXPECT_FALSE(platform.EndReplay()) << "a new match starts unanswered";
    platform.SetSubmitBehaviour(b, 0);
    platform.SubmitScore(1, nullptr, nullptr);
    platform.Update(0);
    EXPECT_EQ(platform.EndReplay(), b == Behaviour::Success);
    platform.ReturnToPlatform();
  }
}

// The match stream is fixed by the seed, on every machine, and restarts with every match.
TEST_F(TournamentTest, MatchRandomStreamIsFixedPerSeed) {
  platform.Launch(matchDelegate);
  struct Case {
    std::uint64_t seed;
    std::vector<float> floats;
  };
  const std::vector<Case> cases{
      {1, {0.9390237331390381f, 0.691957414150238f, 0.9697715044021606f}},
      {12345, {0.5241807103157043f, 0.08856451511383057f, 0.7299526333808899f}},
  };
  for (int round = 0; round < 2; ++round) {
    for (const auto& c : cases) {
      MatchInfo match = Match(c.seed);
      match.matchId += "-" + std::to_string(round);
      ASSERT_TRUE(platform.BeginMatch(match));
      for (float f : c.floats) EXPECT_EQ(platform.MatchRandomFloat(), f) << "seed " << c.seed;
      platform.ReturnToPlatform();
    }
  }
}

TEST(TournamentInstance, InstallReplacesTheProcessPlatform) {
  auto installed = std::make_unique<ScriptedTournament>();
  ScriptedTournament* raw = installed.get();
  TournamentPlatform::Install(std::move(installed));
  EXPECT_EQ(&TournamentPlatform::Instance(), raw);
  TournamentPlatform::Install(nullptr);
  EXPECT_EQ(TournamentPlatform::Slot().Find(), nullptr) << "no stand-in is made on first use";
  EXPECT_DEATH_IF_SUPPORTED(TournamentPlatform::Instance(), "No tournament platform is installed");
}

}  // namespace
}  // namespace daub
