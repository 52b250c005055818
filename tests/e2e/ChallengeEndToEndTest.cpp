// A challenge on a lobby seed, played through the desktop platform's screens: the match the
// player gets is the one `daub sim --match-seed` plays, and the results set the human-like bot's
// score on it against the player's.
#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "local/PlatformResultsController.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "sim/SimSeeds.h"
#include "tests/support/DriveClient.h"
#include "tests/support/Process.h"

namespace daub {
namespace {

using nlohmann::json;

struct Challenge {
  int seedTaps;  // taps on "+" from "Random seed": the first gives seed 1
  int cards;
  bool cash;
};

std::uint64_t SeedOf(const Challenge& c) { return static_cast<std::uint64_t>(c.seedTaps); }
const char* RulesOf(const Challenge& c) { return c.cards == 2 ? "2Card" : "1Card"; }

class ChallengeEndToEnd : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  void Tap(const std::string& path) { driver.Tap(path, 2); }
  std::string TextOf(const std::string& path) { return driver.TextOf(path); }
  // From the menu through the lobby's choices into the match.
  void StartChallenge(const Challenge& c) {
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 3}})["met"], true);
    Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
    Cmd("step", {{"frames", 1}});
    Tap("PlayButton");
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "PlatformLobby"}}}, {"maxSeconds", 5}})["met"], true);
    Cmd("step", {{"frames", 2}});
    Tap(c.cards == 2 ? "TwoCardsButton" : "OneCardButton");
    Tap(c.cash ? "CashButton" : "PracticeButton");
    for (int i = 0; i < c.seedTaps; ++i) Tap("SeedPlusButton");
    ASSERT_EQ(TextOf("SeedCard/SeedValue/SeedText"), fmt::format("Seed {}", SeedOf(c)));
    Tap("StartMatchButton");
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Game"}}}, {"maxSeconds", 2}})["met"], true);
  }

  static test::DriveClient::Options LocalPlatform() {
    test::DriveClient::Options options;
    options.args = {"--local-platform"};
    return options;
  }
  test::DriveClient driver{LocalPlatform()};
};

// The sim's match on that seed, played by a bot that never taps, to its end.
json SimMatchState(const Challenge& c) {
  Log::SetSink(Log::Sink::None);
  SimOptions sim;
  sim.bot = "idle";
  sim.matches = 1;
  sim.rules = RulesOf(c);
  sim.cash = c.cash;
  sim.matchSeed = SeedOf(c);
  const AppOptions options;
  const MatchStart start = SimCommand::StartOf(options, sim, 0);
  BotMatch match(start, BotFactory::Make(sim.bot, SimSeeds::Bot(start.match.seed)), options.dt);
  const MatchOutcome outcome = match.Run();
  Log::SetSink(Log::Sink::Stderr);
  EXPECT_TRUE(outcome.finished);
  return outcome.finalState;
}

class ChallengeDeal : public ChallengeEndToEnd, public ::testing::WithParamInterface<Challenge> {};

TEST_P(ChallengeDeal, TheLobbysSeedDealsTheBoardsAndBallsTheSimPlays) {
  const Challenge c = GetParam();
  StartChallenge(c);
  ASSERT_EQ(Cmd("until", {{"condition", {{"ballsCalled", 12}}}, {"maxSeconds", 60}})["met"], true);
  const json player = Cmd("state");
  const json sim = SimMatchState(c);

  int shown = 0;
  for (const json& board : player["boards"]) shown += board["shown"].get<bool>() ? 1 : 0;
  EXPECT_EQ(shown, c.cards);
  ASSERT_EQ(sim["boards"].size(), player["boards"].size());
  for (std::size_t b = 0; b < player["boards"].size(); ++b) {
    EXPECT_EQ(player["boards"][b]["boardID"], sim["boards"][b]["boardID"]);
    EXPECT_EQ(player["boards"][b]["numbers"], sim["boards"][b]["numbers"]) << "board " << b;
  }
  // The player's calls so far are the start of the sim's calling order.
  const json& called = player["balls"]["spawnedNumbers"];
  const json& simCalled = sim["balls"]["spawnedNumbers"];
  ASSERT_GE(called.size(), 12u);
  ASSERT_GE(simCalled.size(), called.size());
  for (std::size_t i = 0; i < called.size(); ++i) EXPECT_EQ(called[i], simCalled[i]) << "ball " << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, ChallengeDeal,
                         ::testing::Values(Challenge{1, 1, false}, Challenge{3, 2, true}));

TEST_F(ChallengeEndToEnd, TheResultsShowTheHumanBotsScoreFromDaubSimOnTheSameSeed) {
  const Challenge c{2, 1, false};
  const auto sim =
      test::RunDaub({"sim", "--match-seed", std::to_string(SeedOf(c)), "--bot", "human", "--matches", "1",
                     "--rules", RulesOf(c), "--cash", c.cash ? "true" : "false", "--json"});
  ASSERT_EQ(sim.exitStatus, 0) << sim.err;
  const int botScore = json::parse(sim.out)["score"]["max"].get<int>();
  ASSERT_GT(botScore, 0);

  StartChallenge(c);
  // The player sits it out; the match runs to its end and the platform's results.
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "PlatformResults"}}}, {"maxSeconds", 400}})["met"], true);
  Cmd("step", {{"frames", 2}});
  // The bot's process runs on real time; give it a moment if the frames outran it.
  std::string line = TextOf("ScoreCard/BotText");
  for (int i = 0; i < 500 && line == PlatformResultsController::kBotPlaying; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Cmd("step", {{"frames", 1}});
    line = TextOf("ScoreCard/BotText");
  }
  EXPECT_EQ(line, "Bot on this seed: " + PlatformResultsController::FormatScore(botScore));
  EXPECT_EQ(TextOf("ScoreCard/ScoreText"), "0");
  EXPECT_EQ(TextOf("ScoreCard/VerdictText"), "The bot wins");
  EXPECT_NE(TextOf("HistoryCard/HistoryDetail_0")
                .find(fmt::format("(bot {})", PlatformResultsController::FormatScore(botScore))),
            std::string::npos);
  EXPECT_EQ(driver.Quit(), 0);
}

}  // namespace
}  // namespace daub
