// Whole matches played by the bots, recorded and re-played.
#include <gtest/gtest.h>

#include "boot/App.h"
#include "boot/PlatformServices.h"
#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "game/match/Config.h"
#include "headless/Verifier.h"
#include "platform/tournament/ScriptedTournament.h"
#include "replay/InputLogReader.h"
#include "replay/InputRecorder.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "sim/SimSeeds.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

struct Case {
  std::string bot;
  std::string rules;
  std::optional<bool> cash;
  std::int64_t index;
};

std::string Name(const Case& c) {
  return c.bot + "/" + c.rules + "/" + (c.cash ? (*c.cash ? "cash" : "free") : "nocash") + "/" +
         std::to_string(c.index);
}

class BotMatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    Log::SetMemoryLimit(0);
  }
  void TearDown() override {
    Log::SetSink(Log::Sink::Stderr);
    Log::SetMemoryLimit(1000);
  }
  MatchStart Start(const Case& c) {
    SimOptions sim;
    sim.bot = c.bot;
    sim.rules = c.rules;
    sim.cash = c.cash;
    sim.matches = c.index + 1;
    return SimCommand::StartOf(options, sim, c.index);
  }
  // Plays a match with the bot while the recorder writes its log.
  MatchOutcome PlayRecorded(const Case& c, const std::filesystem::path& file) {
    const MatchStart start = Start(c);
    BotMatch match(start, BotFactory::Make(c.bot, SimSeeds::Bot(start.match.seed)), options.dt);
    App& app = match.Host().GetApp();
    InputRecorder recorder(match.Host().GetEngine(), app.Platform().Tournament(), app.Platform().Ads(), file);
    return match.Run();
  }

  AppOptions options;
  test::TempDir dir;
};

// Every bot on one and two boards, for cash and not: the log re-plays to the same score and the
// same state at the hand-over. The replay has nothing but the taps, so this also shows that the
// bots reach the game only through taps.
TEST_F(BotMatchTest, RecordedMatchesOfEveryBotReplayBitForBit) {
  std::vector<Case> cases;
  for (const std::string bot : {"perfect", "human", "idle", "monkey", "jitter"}) {
    for (const std::string rules : {"1Card", "2Card"}) {
      for (const std::optional<bool> cash : {std::optional<bool>(true), std::optional<bool>(false)})
        cases.push_back({bot, rules, cash, 3});
    }
  }
  for (const Case& c : cases) {
    const auto file = dir / (c.bot + c.rules + (*c.cash ? "c" : "f") + ".jsonl");
    const MatchOutcome played = PlayRecorded(c, file);
    ASSERT_TRUE(played.finished) << Name(c);
    const InputLog log = InputLogReader::ReadFile(file);
    EXPECT_EQ(log.score, played.score) << Name(c);
    EXPECT_EQ(log.finalState, played.finalState) << Name(c);
    EXPECT_EQ(static_cast<std::int64_t>(log.frameTimes.size()), played.frames) << Name(c);
    const Verdict verdict = Verifier::Check(log);
    EXPECT_TRUE(verdict.verified) << Name(c) << ": "
                                  << (verdict.differences.empty() ? "" : verdict.differences[0]);
    EXPECT_EQ(verdict.recomputedScore, played.score) << Name(c);
  }
}

TEST_F(BotMatchTest, SameSeedAndBotPlayTheSameMatchTwice) {
  for (const std::string bot : {"perfect", "human", "monkey"}) {
    const Case c{bot, "2Card", std::nullopt, 5};
    const MatchStart start = Start(c);
    // One engine at a time: the game's managers are static.
    auto play = [&] {
      return BotMatch(start, BotFactory::Make(bot, SimSeeds::Bot(start.match.seed)), options.dt).Run();
    };
    const MatchOutcome a = play();
    const MatchOutcome b = play();
    EXPECT_EQ(a.frames, b.frames) << bot;
    EXPECT_EQ(a.score, b.score) << bot;
    EXPECT_EQ(a.finalState, b.finalState) << bot;
    EXPECT_EQ(a.taps, b.taps) << bot;
  }
}

// The most a match can be worth by the constants: every numbered cell daubed perfectly at full
// speed, every pattern and the blackout found, one multiple-pattern call per pattern, and Double
// Score on every award.
int MostPerBoard() {
  const int daubs = 24 * (Config::perfectDaubScore + Config::perfectDaubScoreRemainingTimeMultiplier);
  const int patterns = 14 * Config::bingoPatternScore;
  return 2 * (daubs + patterns) + 14 * Config::multipleBingoPatternAtOnceScore + Config::bingoBlackoutScore;
}

TEST_F(BotMatchTest, PerfectBotScoresWithinTheBoundsOfTheConstants) {
  for (const std::string rules : {"1Card", "2Card"}) {
    const int boards = rules == "2Card" ? 2 : 1;
    for (std::int64_t index = 0; index < 3; ++index) {
      const Case c{"perfect", rules, std::nullopt, index};
      const MatchStart start = Start(c);
      const MatchOutcome out = BotMatch(start, BotFactory::Make("perfect", 1), options.dt).Run();
      ASSERT_TRUE(out.finished) << Name(c);
      const nlohmann::json& s = out.finalState["score"];
      const int perfect = s["numberOfCorrectPerfectDaubs"];
      const int fast = s["numberOfCorrectFastDaubs"];
      const int normal = s["numberOfCorrectNormalDaubs"];
      EXPECT_EQ(s["noOfDaubPenalties"], 0) << Name(c);
      EXPECT_EQ(s["noOfIncorrectBingoChecks"], 0) << Name(c);
      EXPECT_LE(perfect + fast + normal, 24 * boards) << Name(c);
      EXPECT_LE(s["foundBingoPatterns"].get<int>(), 14 * boards) << Name(c);
      // Daubed the frame after the ball shows: nearly the whole speed bonus every time.
      EXPECT_GT(perfect, 10) << Name(c);
      EXPECT_GE(s["speedyDaubsScore"].get<int>(), perfect * 95) << Name(c);
      EXPECT_LE(s["speedyDaubsScore"].get<int>(), perfect * Config::perfectDaubScoreRemainingTimeMultiplier +
                                                      fast * Config::fastDaubScoreRemainingTimeMultiplier)
          << Name(c);
      const int total = out.score.value_or(-1);
      EXPECT_EQ(total, s["total"]) << Name(c);
      EXPECT_GE(total, perfect * (Config::perfectDaubScore + 95)) << Name(c);
      EXPECT_LE(total, MostPerBoard() * boards) << Name(c);
      // Nothing called was left undaubed (but a ball that came in the very last frame).
      const auto& called = out.finalState["balls"]["spawnedNumbers"];
      for (const auto& board : out.finalState["boards"]) {
        if (!board["shown"].get<bool>()) continue;
        int left = 0;
        for (int cell = 0; cell < 25; ++cell) {
          const int number = board["numbers"][cell];
          const bool daubed =
              cell == 12 || std::find(board["correctlyPressed"].begin(), board["correctlyPressed"].end(),
                                      cell) != board["correctlyPressed"].end();
          if (!daubed && std::find(called.begin(), called.end(), number) != called.end()) ++left;
        }
        EXPECT_LE(left, 1) << Name(c);
      }
    }
  }
}

}  // namespace
}  // namespace daub
