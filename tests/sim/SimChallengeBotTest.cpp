/*
 * Runs the challenge bot against real child processes and checks both the score it reports and
 * that no child outlives it. A run goes from Start through repeated Poll calls to Scored or
 * Failed, and Stop or destruction may cut it short. Shell scripts play the misbehaving children,
 * while one test starts the real binary and compares it with the sim command. The score parser is
 * also tested alone, on summaries spoiled one field at a time.
 */
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "local/SimChallengeBot.h"
#include "sim/SimSummary.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using Status = ChallengeBot::Status;
using Clock = std::chrono::steady_clock;

// Polls as the platform does once a frame, until the run is over or `seconds` went by.
Status PollUntilOver(SimChallengeBot& bot, double seconds = 30) {
  // The steady clock keeps the limit right when the system time is changed.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  Status s = bot.Poll();
  while (s == Status::Playing && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    s = bot.Poll();
  }
  // Still Playing here means the limit passed, so callers comparing with Scored or Failed fail
  // instead of hanging.
  return s;
}

// True once `pid` is neither running nor a zombie of ours.
bool Reaped(pid_t pid) { return waitpid(pid, nullptr, WNOHANG) == -1 && errno == ECHILD; }

// A stand-in for the game's binary: a shell script that ignores its arguments.
std::string Script(const test::TempDir& dir, const std::string& name, const std::string& body) {
  const auto path = dir / name;
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  return path.string();
}

// The summary a well-behaved child would print for this match, built with the real SimSummary so
// that its field names follow ToJson.
std::string Summary(const ChallengeBot::Match& m, int score) {
  SimSummary s;
  s.bot = SimChallengeBot::kBot;
  s.rules = m.cards == 2 ? "2Card" : "1Card";
  s.cash = m.cash;
  s.matchSeed = m.seed;
  s.matches = 1;
  // With a single match, every score statistic is that match's score.
  s.scoreMax = s.scoreP50 = s.scoreP90 = s.scoreMin = score;
  s.scoreMean = score;
  return s.ToJson().dump() + "\n";
}

TEST(SimChallengeBotTest, TakesTheScoreOnlyFromTheSummaryOfTheMatchAskedFor) {
  const ChallengeBot::Match match{4321, 2, true};
  EXPECT_EQ(SimChallengeBot::ReadScore(Summary(match, 15000), match), std::optional<int>(15000));
  const nlohmann::json good = nlohmann::json::parse(Summary(match, 15000));
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
  };
  // Each case breaks one thing in a summary that is otherwise accepted, so a refusal can only come
  // from that field. The huge score, 2 to the power 40, does not fit in a 32-bit int.
  const std::vector<Case> cases = {
      {"another seed", [](nlohmann::json& j) { j["matchSeed"] = 4322; }},
      {"no seed", [](nlohmann::json& j) { j.erase("matchSeed"); }},
      {"other rules", [](nlohmann::json& j) { j["rules"] = "1Card"; }},
      {"other cash flag", [](nlohmann::json& j) { j["cash"] = false; }},
      {"another bot", [](nlohmann::json& j) { j["bot"] = "perfect"; }},
      {"two matches", [](nlohmann::json& j) { j["matches"] = 2; }},
      {"unfinished", [](nlohmann::json& j) { j["unfinished"] = 1; }},
      {"no score", [](nlohmann::json& j) { j.erase("score"); }},
      {"fractional score", [](nlohmann::json& j) { j["score"]["max"] = 10.5; }},
      {"negative score", [](nlohmann::json& j) { j["score"]["max"] = -1; }},
      {"huge score", [](nlohmann::json& j) { j["score"]["max"] = 1LL << 40; }},
      {"text score", [](nlohmann::json& j) { j["score"]["max"] = "100"; }},
  };
  for (const Case& c : cases) {
    // A fresh copy per case keeps one fault from carrying over into the next.
    nlohmann::json j = good;
    c.spoil(j);
    EXPECT_EQ(SimChallengeBot::ReadScore(j.dump(), match), std::nullopt) << c.name;
  }
  // "[1,2]" and "null" are valid JSON but not objects, so parsing without an error is not enough.
  for (const char* nonsense : {"", "hello", "[1,2]", "{\"matches\":1", "null"})
    EXPECT_EQ(SimChallengeBot::ReadScore(nonsense, match), std::nullopt) << nonsense;
}

TEST(SimChallengeBotTest, TheGamesBinaryScoresWhatDaubSimScoresOnTheSameSeed) {
  for (const ChallengeBot::Match& match :
       {ChallengeBot::Match{321, 2, false}, ChallengeBot::Match{77, 1, true}}) {
    // The options must describe the same match as Start does below, or the two scores need not
    // agree. With one match, the maximum is its score.
    const auto sim = test::RunDaub({"sim", "--match-seed", std::to_string(match.seed), "--bot", "human",
                                    "--matches", "1", "--rules", match.cards == 2 ? "2Card" : "1Card",
                                    "--cash", match.cash ? "true" : "false", "--json"});
    ASSERT_EQ(sim.exitStatus, 0) << sim.err;
    const int expected = nlohmann::json::parse(sim.out)["score"]["max"].get<int>();

    SimChallengeBot bot(DAUB_BINARY);
    bot.Start(match);
    // Taken before polling, while the run has just begun, so the reaping check has the pid of this
    // very child.
    const pid_t pid = bot.Process().Pid();
    ASSERT_GT(pid, 0);
    ASSERT_EQ(PollUntilOver(bot), Status::Scored);
    EXPECT_EQ(bot.Score(), expected) << "seed " << match.seed;
    // waitpid returns 0 for a running child and the pid for a zombie it collects itself; only
    // ECHILD shows that the bot had already waited for it.
    EXPECT_TRUE(Reaped(pid));
  }
}

TEST(SimChallengeBotTest, AChildThatFailsTimesOutOrTalksNonsenseLeavesTheBotUnavailable) {
  test::TempDir dir("daub-challenge-bot");
  const ChallengeBot::Match match{5, 1, false};
  struct Case {
    const char* name;
    std::string program;
    double timeout;
  };
  // The first script prints a valid summary, so only its exit status 3 can make it fail. "exec"
  // replaces the shell, so the pid the bot holds is that of sleep or yes itself and no grandchild
  // is left behind.
  const std::vector<Case> cases = {
      {"exits with an error", Script(dir, "fails", "echo '" + Summary(match, 10) + "'; exit 3"), 20},
      {"prints nonsense", Script(dir, "talks", "echo 'the bot is thinking'"), 20},
      {"answers for another seed", Script(dir, "other", "echo '" + Summary({6, 1, false}, 10) + "'"), 20},
      {"never answers", Script(dir, "sleeps", "exec sleep 30"), 0.3},
      {"floods its output", Script(dir, "floods", "exec yes"), 20},
      {"cannot start", (dir / "no-such-program").string(), 20},
  };
  for (const Case& c : cases) {
    SimChallengeBot bot(c.program, c.timeout);
    bot.Start(match);
    const pid_t pid = bot.Process().Pid();
    const auto began = Clock::now();
    EXPECT_EQ(PollUntilOver(bot, 10), Status::Failed) << c.name;
    // Well below the 20 second timeout, so the flooding child has to be given up for its output,
    // not for its time.
    EXPECT_LT(Clock::now() - began, std::chrono::seconds(5)) << c.name;
    // A program that cannot start may leave no pid, and waitpid with 0 or less would ask about a
    // group of children instead.
    if (pid > 0) {
      EXPECT_TRUE(Reaped(pid)) << c.name;
    }
  }
}

TEST(SimChallengeBotTest, StoppingOrDroppingABotStillPlayingEndsAndReapsItsChild) {
  test::TempDir dir("daub-challenge-bot");
  const std::string sleeper = Script(dir, "sleeps", "exec sleep 30");
  {
    SimChallengeBot bot(sleeper);
    bot.Start({1, 1, false});
    const pid_t pid = bot.Process().Pid();
    ASSERT_GT(pid, 0);
    EXPECT_EQ(bot.Poll(), Status::Playing);
    bot.Stop();
    EXPECT_TRUE(Reaped(pid));
    EXPECT_EQ(bot.Poll(), Status::Idle);
    // A new start replaces a run still going.
    bot.Start({2, 1, false});
    // Remembered before the next Start, after which the bot has a different child.
    const pid_t second = bot.Process().Pid();
    bot.Start({3, 1, false});
    EXPECT_TRUE(Reaped(second));
  }
  // Declared outside the block because the bot must be destroyed before the check: here its
  // destructor alone ends the child.
  pid_t pid = -1;
  {
    SimChallengeBot bot(sleeper);
    bot.Start({1, 1, false});
    pid = bot.Process().Pid();
  }
  EXPECT_TRUE(Reaped(pid));
}

}  // namespace
}  // namespace daub
