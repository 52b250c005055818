// Whole matches through the real `daub drive` binary, played by a scripted player who taps the
// cells of the called numbers and presses the bingo button when it lights.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/match/Config.h"
#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

class MatchEndToEnd : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  bool Until(json condition, double maxSeconds) {
    return Cmd("until", {{"condition", std::move(condition)}, {"maxSeconds", maxSeconds}})["met"] == true;
  }
  // The state, with its events kept for the checks at the end.
  json State() { return driver.State(events); }
  bool Tap(const std::string& path) {
    return Cmd("tap", {{"path", path}})["hit"] == path.substr(path.rfind('/') + 1);
  }

  // Daubs every called number still open on the board in view; true when it tapped anything.
  bool DaubCalled(const json& state) {
    const int board = state["match"]["activeBoardID"];
    const json& b = state["boards"][static_cast<std::size_t>(board)];
    std::set<int> called;
    for (const auto& n : state["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
    bool tapped = false;
    for (std::size_t cell = 0; cell < 25; ++cell) {
      if (b["cells"][cell]["look"] != "open" || !called.contains(b["numbers"][cell].get<int>())) continue;
      EXPECT_TRUE(Tap("Board_" + std::to_string(board) + "/Button_" + std::to_string(cell)));
      tapped = true;
    }
    return tapped;
  }
  // Called numbers still open on a board, whether in view or not.
  static int Pending(const json& state, std::size_t board) {
    std::set<int> called;
    for (const auto& n : state["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
    int pending = 0;
    const json& b = state["boards"][board];
    for (std::size_t cell = 0; cell < 25; ++cell) {
      pending += b["cells"][cell]["look"] == "open" && called.contains(b["numbers"][cell].get<int>()) ? 1 : 0;
    }
    return pending;
  }

  // Plays until the match is finished.
  void Play(int boards) {
    for (int guard = 0; guard < 4000; ++guard) {
      json state = State();
      if (state["match"]["gameIsFinished"] == true) return;
      if (state["match"]["gameIsStarted"] == true) {
        const int active = state["match"]["activeBoardID"];
        if (boards == 2 && Pending(state, static_cast<std::size_t>(1 - active)) >= 3 &&
            Pending(state, active) == 0) {
          EXPECT_TRUE(Tap("SelectBoardButton_" + std::to_string(1 - active)));
          Cmd("step", {{"seconds", 0.4}});  // let the boards slide
          continue;
        }
        if (DaubCalled(state)) state = State();
        if (state["ui"]["bingoButtonSprite"] == 1) {
          EXPECT_TRUE(Tap("BingoButton"));
        }
      }
      Cmd("step", {{"frames", 6}});
    }
    FAIL() << "the match did not finish";
  }

  int CountEvents(const std::string& key, const std::string& value) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const json& e) { return e.contains(key) && e[key] == value; }));
  }
  const json* LastEvent(const std::string& key, const std::string& value) {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->contains(key) && (*it)[key] == value) return &*it;
    }
    return nullptr;
  }

  // The breakdown as shown matches the ledger, and the ledger's total is what the platform got.
  void CheckBreakdown(const json& score) {
    const json& shown = score["breakdown"];
    const int daubs = score["numberOfCorrectNormalDaubs"].get<int>() +
                      score["numberOfCorrectFastDaubs"].get<int>() +
                      score["numberOfCorrectPerfectDaubs"].get<int>();
    const int daubPoints = score["numberOfCorrectNormalDaubs"].get<int>() * Config::normalDaubScore +
                           score["numberOfCorrectFastDaubs"].get<int>() * Config::fastDaubScore +
                           score["numberOfCorrectPerfectDaubs"].get<int>() * Config::perfectDaubScore;
    const int patterns = score["foundBingoPatterns"];
    const int multiple = score["foundMultipleBingoPatternsAtOnce"];
    const int blackouts = score["noOfBlackouts"];
    const int penalties =
        score["noOfDaubPenalties"].get<int>() + score["noOfIncorrectBingoChecks"].get<int>();
    const int penaltyPoints = score["noOfDaubPenalties"].get<int>() * Config::penaltyScore +
                              score["noOfIncorrectBingoChecks"].get<int>() * Config::incorrectBingoCheckScore;
    EXPECT_EQ(shown["noOfCorrectDaubtsUI"], std::to_string(daubs));
    EXPECT_EQ(shown["noOfCorrectDaubtsScoreUI"], std::to_string(daubPoints));
    EXPECT_EQ(shown["noOfSpeedBonusUI"], std::to_string(score["numberOfCorrectFastDaubs"].get<int>() +
                                                        score["numberOfCorrectPerfectDaubs"].get<int>()));
    EXPECT_EQ(shown["noOfSpeedBonusScoreUI"], std::to_string(score["speedyDaubsScore"].get<int>()));
    EXPECT_EQ(shown["noOfFoundBingoPatternsUI"], std::to_string(patterns));
    EXPECT_EQ(shown["noOfFoundBingoPatternsScoreUI"], std::to_string(patterns * Config::bingoPatternScore));
    EXPECT_EQ(shown["noOfMultipleBingosUI"], std::to_string(multiple) + "x");
    EXPECT_EQ(shown["noOfMultipleBingosScoreUI"],
              std::to_string(multiple * Config::multipleBingoPatternAtOnceScore));
    EXPECT_EQ(shown["noOfBlackoutUI"], std::to_string(blackouts));
    EXPECT_EQ(shown["noOfBlackoutScoreUI"], std::to_string(blackouts * Config::bingoBlackoutScore));
    EXPECT_EQ(shown["noOfPenaltiesUI"], std::to_string(penalties));
    EXPECT_EQ(shown["noOfPenaltiesScoreUI"], std::to_string(penaltyPoints));
    const int total = std::max(
        0, daubPoints + score["speedyDaubsScore"].get<int>() + patterns * Config::bingoPatternScore +
               multiple * Config::multipleBingoPatternAtOnceScore + score["bonusBoosterScore"].get<int>() +
               penaltyPoints + blackouts * Config::bingoBlackoutScore);
    EXPECT_EQ(score["total"], total);
    EXPECT_EQ(shown["totalScoreUI"], std::to_string(total));
    const json* submitted = LastEvent("platform", "submitScore");
    ASSERT_NE(submitted, nullptr);
    EXPECT_EQ((*submitted)["score"], total);
  }

  // From the end of the match to the menu: panel, one submission, one hand-over, "Dummy".
  void FinishAndHandOver() {
    ASSERT_TRUE(Until({{"log", "The Submit Score is"}}, 5));
    json state = State();
    EXPECT_EQ(state["ui"]["gameoverShown"], true);
    CheckBreakdown(state["score"]);
    ASSERT_TRUE(Until({{"scene", "Dummy"}}, 12));
    State();
    EXPECT_EQ(CountEvents("platform", "submitScore"), 1);
    EXPECT_EQ(CountEvents("platform", "returnToPlatform") + CountEvents("platform", "displayResults"), 1);
    Cmd("exitPlatform");
    EXPECT_TRUE(Until({{"scene", "Menu"}}, 2));
  }

  void Begin(const std::string& rule) {
    ASSERT_TRUE(Until({{"scene", "Menu"}}, 5));
    Cmd("beginMatch", {{"seed", 11}, {"rules", {{"mode", rule}}}, {"cash", true}});
    ASSERT_TRUE(Until({{"clockStarted", true}}, 15));
  }

  test::DriveClient driver;
  std::vector<json> events;
};

TEST_F(MatchEndToEnd, OneBoardMatchPlayedToTheEnd) {
  Begin("1Card");
  Play(1);
  const json state = State();
  EXPECT_EQ(state["match"]["gameMode"], 1);
  EXPECT_GT(state["score"]["numberOfCorrectPerfectDaubs"].get<int>(), 0)
      << "the player taps as each ball comes";
  EXPECT_GT(state["score"]["foundBingoPatterns"].get<int>(), 0);
  EXPECT_EQ(state["score"]["noOfDaubPenalties"], 0);
  FinishAndHandOver();
}

TEST_F(MatchEndToEnd, TwoBoardMatchPlayedToTheEnd) {
  Begin("2Card");
  Play(2);
  const json state = State();
  EXPECT_EQ(state["match"]["gameMode"], 2);
  EXPECT_GT(state["boards"][0]["correctlyPressed"].size(), 0u);
  EXPECT_GT(state["boards"][1]["correctlyPressed"].size(), 0u);
  FinishAndHandOver();
}

}  // namespace
}  // namespace daub
