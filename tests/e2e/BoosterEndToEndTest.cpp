// A whole match through `daub drive`, as an outside tool plays it: a scripted player daubs every
// called number of its board at once, uses each booster as soon as it is stacked (Daub
// Anywhere on an uncalled cell, the first extra ball, its Daub Now at once) and lets the clock
// run out; the clock, the score and the ledger are checked along the way and at the end.
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

class BoosterEndToEnd : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  json State() { return driver.State(events); }
  // A tap, then one frame, as a finger leaves the screen before the next tap.
  void Tap(const std::string& path) { driver.Tap(path, 1); }
  static int CellOf(const json& board, int number) {
    const auto& numbers = board["numbers"];
    for (int i = 0; i < 25; ++i) {
      if (i != 12 && numbers[static_cast<std::size_t>(i)] == number) return i;
    }
    return -1;
  }
  static bool Open(const json& board, int cell) {
    return board["cells"][static_cast<std::size_t>(cell)]["look"] == "open";
  }
  // The clock as the match computes it, from the shared state.
  static double ExpectedRemaining(const json& s) {
    const json& m = s["match"];
    return m["actualStartTime"].get<double>() + m["maxTime"].get<double>() + m["extraTime"].get<double>() +
           m["totalDecisionTime"].get<double>() - s["sceneTime"].get<double>();
  }
  static double PanelSeconds(const json& b) {
    return b["selectExtraBall"]["shown"] == true
               ? b["selectExtraBall"]["selectExtraBallDecisionTime"].get<double>()
               : b["daubAnywhere"]["daubAnywhereDecisionTime"].get<double>();
  }
  static int LedgerTotal(const json& score) {
    const int total = score["numberOfCorrectNormalDaubs"].get<int>() * 100 +
                      score["numberOfCorrectFastDaubs"].get<int>() * 150 +
                      score["numberOfCorrectPerfectDaubs"].get<int>() * 200 +
                      score["speedyDaubsScore"].get<int>() + score["foundBingoPatterns"].get<int>() * 1000 +
                      score["foundMultipleBingoPatternsAtOnce"].get<int>() * 150 +
                      score["bonusBoosterScore"].get<int>() - 25 * score["noOfDaubPenalties"].get<int>() -
                      100 * score["noOfIncorrectBingoChecks"].get<int>() +
                      5000 * score["noOfBlackouts"].get<int>();
    return std::max(total, 0);
  }

  test::DriveClient driver{test::DriveClient::Options{{"--seed", "5"}, {}, 120}};
  std::vector<json> events;
};

TEST_F(BoosterEndToEnd, AScriptedPlayerEarnsAndUsesEveryBooster) {
  ASSERT_EQ(Cmd("until", {{"scene", "Menu"}, {"maxSeconds", 10}})["met"], true);
  Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", "1Card"}}}, {"cash", true}});
  ASSERT_EQ(Cmd("until", {{"clockStarted", true}, {"maxSeconds", 20}})["met"], true);

  std::set<int> used;
  int extraTimes = 0;
  int daubAnywhereDaubs = 0;
  int daubNowDaubs = 0;
  int doubledDaubs = 0;
  json s = State();
  for (int round = 0; round < 4000 && !s["match"]["gameIsFinished"].get<bool>(); ++round) {
    // Copies: `s` is replaced by each new state.
    const json b = s["boosters"];
    const json board = s["boards"][0];
    const json score = s["score"];
    const int scoreBefore = score["gameScore"];
    const bool doubled = b["isDoubleScoreEnabled"];
    if (b["daubNow"]["shown"] == true) {
      // The chosen extra ball, daubed at once: a perfect grade on the panel's own countdown.
      const int cell = CellOf(board, b["daubNow"]["ballNumber"]);
      ASSERT_GE(cell, 0);
      const double decision = s["match"]["totalDecisionTime"];
      const double spent = b["daubNow"]["DaubTime"];
      Tap("Board_0/Button_" + std::to_string(cell));
      s = State();
      EXPECT_EQ(s["boosters"]["daubNow"]["shown"], false);
      EXPECT_EQ(s["boosters"]["isDaubNowEnabled"], false);
      EXPECT_EQ(s["score"]["numberOfCorrectPerfectDaubs"],
                score["numberOfCorrectPerfectDaubs"].get<int>() + 1);
      EXPECT_NEAR(s["match"]["totalDecisionTime"].get<double>() - decision, spent, 1e-4);
      ++daubNowDaubs;
    } else if ((b["selectExtraBall"]["shown"] == true || b["daubAnywhere"]["shown"] == true) &&
               PanelSeconds(b) < 1.5) {
      // Think a while: the clock and the balls hold, and the time is given back on the pick.
      const std::string clock = s["match"]["clockText"];
      const int balls = s["balls"]["ballSpawnerCounter"];
      Cmd("step", {{"frames", 30}});
      s = State();
      EXPECT_EQ(s["match"]["clockText"], clock);
      EXPECT_EQ(s["balls"]["ballSpawnerCounter"], balls);
    } else if (b["selectExtraBall"]["shown"] == true) {
      const json candidates = b["selectExtraBall"]["candidates"];
      ASSERT_FALSE(candidates.empty());
      for (const auto& n : candidates) EXPECT_GE(CellOf(board, n), 0) << "offered numbers stand on the board";
      const double decision = s["match"]["totalDecisionTime"];
      const double spent = b["selectExtraBall"]["selectExtraBallDecisionTime"];
      Tap("ExtraBall_0");
      s = State();
      EXPECT_NEAR(s["match"]["totalDecisionTime"].get<double>() - decision, spent, 1e-4);
      EXPECT_EQ(s["boosters"]["daubNow"]["ballNumber"], candidates[0]);
      EXPECT_EQ(s["match"]["gameIsPaused"], true);
    } else if (b["daubAnywhere"]["shown"] == true) {
      // Any open cell whose number has not been called.
      const json called = s["balls"]["spawnedNumbers"];
      int cell = -1;
      for (int i = 0; i < 25 && cell < 0; ++i) {
        const int n = board["numbers"][static_cast<std::size_t>(i)];
        if (i != 12 && Open(board, i) && std::find(called.begin(), called.end(), n) == called.end()) cell = i;
      }
      ASSERT_GE(cell, 0);
      const double decision = s["match"]["totalDecisionTime"];
      const double spent = b["daubAnywhere"]["daubAnywhereDecisionTime"];
      Tap("Board_0/Button_" + std::to_string(cell));
      s = State();
      EXPECT_EQ(s["score"]["gameScore"].get<int>() - scoreBefore, doubled ? 200 : 100);
      EXPECT_EQ(s["boards"][0]["cells"][static_cast<std::size_t>(cell)]["look"], "daubed");
      EXPECT_NEAR(s["match"]["totalDecisionTime"].get<double>() - decision, spent, 1e-4);
      EXPECT_EQ(s["boosters"]["boosterBallFillAmount"], b["boosterBallFillAmount"]) << "no fill";
      ++daubAnywhereDaubs;
    } else if (std::any_of(b["slots"].begin(), b["slots"].end(),
                           [](const json& x) { return x["hasAlreadyBooster"] == true; })) {
      // Use the first stacked booster.
      int slot = 0;
      while (b["slots"][static_cast<std::size_t>(slot)]["hasAlreadyBooster"] != true) ++slot;
      const int kind = b["slots"][static_cast<std::size_t>(slot)]["associatedID"];
      const double extraBefore = s["match"]["extraTime"];
      Tap("BoosterSlot_" + std::to_string(slot));
      s = State();
      used.insert(kind);
      EXPECT_EQ(s["boosters"]["boosterBallFillAmount"], 0) << "using a booster empties the bar";
      EXPECT_EQ(std::count(s["boosters"]["readyToUseBoosterIDs"].begin(),
                           s["boosters"]["readyToUseBoosterIDs"].end(), kind),
                0);
      switch (kind) {
        case 0:
          EXPECT_EQ(s["match"]["extraTime"].get<double>() - extraBefore, 10);
          ++extraTimes;
          break;
        case 1:
          EXPECT_EQ(s["boosters"]["isDoubleScoreEnabled"], true);
          EXPECT_EQ(s["ui"]["doubleScoreShown"], true);
          break;
        case 2:
          EXPECT_EQ(s["boosters"]["daubAnywhere"]["shown"], true);
          EXPECT_EQ(s["match"]["gameIsPaused"], true);
          EXPECT_EQ(s["match"]["pauseTimerOnTopBall"], true);
          break;
        default:
          EXPECT_EQ(s["boosters"]["selectExtraBall"]["shown"], true);
          break;
      }
    } else {
      // Daub the newest ball at once if it stands on the board.
      const json called = s["balls"]["spawnedNumbers"];
      const int cell = called.empty() ? -1 : CellOf(board, called.back());
      if (cell >= 0 && Open(board, cell)) {
        Tap("Board_0/Button_" + std::to_string(cell));
        s = State();
        const int gained = s["score"]["gameScore"].get<int>() - scoreBefore;
        if (doubled && s["boosters"]["isDoubleScoreEnabled"] == true) {
          EXPECT_EQ(gained % 2, 0);
          EXPECT_GE(gained, 2 * 255);
          ++doubledDaubs;
        }
        continue;
      }
      Cmd("step", {{"frames", 6}});
      s = State();
      if (!s["match"]["gameIsPaused"].get<bool>() && !s["match"]["gameIsFinished"].get<bool>()) {
        EXPECT_NEAR(s["match"]["remainingTime"].get<double>(), ExpectedRemaining(s), 1e-3) << "the clock";
      }
    }
  }
  EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3})) << "every booster earned and used";
  EXPECT_GE(daubAnywhereDaubs, 1);
  EXPECT_GE(daubNowDaubs, 1);
  EXPECT_GE(doubledDaubs, 1);
  const json& m = s["match"];
  EXPECT_EQ(m["extraTime"], 10 * extraTimes);
  EXPECT_GT(m["totalDecisionTime"].get<double>(), 2 * 1.5) << "the seconds spent in the panels";

  // The end: the clock ran out after the time the boosters added, and the ledger's total went in.
  const json finished = Cmd("until", {{"gameFinished", true}, {"maxSeconds", 300}});
  ASSERT_EQ(finished["met"], true);
  Cmd("step", {{"seconds", 3}});
  s = State();
  const json& score = s["score"];
  EXPECT_EQ(score["total"], LedgerTotal(score));
  EXPECT_GT(score["bonusBoosterScore"].get<int>(), 0);
  EXPECT_EQ(score["noOfBonusBoosters"].get<int>() > 0, true);
  const double endTime = s["match"]["actualStartTime"].get<double>() + 120 +
                         s["match"]["extraTime"].get<double>() +
                         s["match"]["totalDecisionTime"].get<double>();
  EXPECT_NEAR(finished["sceneTime"].get<double>(), endTime, 0.11) << "the match ran its lengthened time";
  std::vector<json> submits;
  for (const auto& e : events) {
    if (e.contains("platform") && e["platform"] == "submitScore") submits.push_back(e);
  }
  ASSERT_EQ(submits.size(), 1u);
  EXPECT_EQ(submits[0]["score"], score["total"]);
}

}  // namespace
}  // namespace daub
