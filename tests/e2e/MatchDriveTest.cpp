// The driver's match pieces as an outside tool sees them: the conditions and the state keys.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

class MatchDrive : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.Command(cmd, std::move(fields));
  }
  json Until(json condition, double maxSeconds) {
    return Cmd("until", {{"condition", std::move(condition)}, {"maxSeconds", maxSeconds}});
  }
  test::DriveClient driver;
};

TEST_F(MatchDrive, AMatchBegunWhileTheGameStartsIsRefusedNotLost) {
  // Before the first frame and while the start-up scene shows, the menu is still to come and
  // would replace the match's scene.
  json r = Cmd("beginMatch", {{"seed", 3}});
  EXPECT_EQ(r["error"]["type"], "unavailable") << r.dump();
  Cmd("step", {{"frames", 1}});
  ASSERT_EQ(Cmd("state")["scene"], "Init");
  EXPECT_EQ(Cmd("beginMatch", {{"seed", 3}})["error"]["type"], "unavailable");
  ASSERT_EQ(Until({{"scene", "Menu"}}, 5)["met"], true);
  ASSERT_EQ(Cmd("beginMatch", {{"seed", 3}})["ok"], true);
  EXPECT_EQ(Until({{"scene", "Game"}}, 1)["met"], true);
  Cmd("step", {{"seconds", 3}});
  EXPECT_EQ(Cmd("state")["scene"], "Game");
}

TEST_F(MatchDrive, ConditionsAndStateFollowTheMatch) {
  ASSERT_EQ(Until({{"scene", "Menu"}}, 5)["met"], true);
  json state = Cmd("state");
  EXPECT_TRUE(state["match"].is_null()) << "no match outside the game scene";
  EXPECT_TRUE(state["boards"].is_null());

  ASSERT_EQ(Cmd("beginMatch", {{"seed", 3}, {"rules", {{"mode", "1Card"}}}})["ok"], true);
  EXPECT_EQ(Until({{"clockStarted", true}}, 1)["met"], false) << "the intro and countdown come first";
  state = Cmd("state");
  EXPECT_EQ(state["ui"]["introShown"], true);
  EXPECT_EQ(state["match"]["clockText"], "02:00");
  EXPECT_EQ(state["match"]["callback"], "None") << "no answer yet";
  ASSERT_EQ(state["boards"].size(), 2u);
  EXPECT_EQ(state["boards"][0]["shown"], true);
  EXPECT_EQ(state["boards"][1]["shown"], false) << "one board in a one-board match";
  EXPECT_EQ(state["boards"][0]["freeNumbers"]["N"].size(), 4u);
  EXPECT_EQ(state["boards"][0]["cells"][12]["look"], "daubed") << "the free centre";
  EXPECT_TRUE(state["balls"]["newestRemainingTimePercent"].is_null());

  ASSERT_EQ(Until({{"clockStarted", true}}, 10)["met"], true);
  ASSERT_EQ(Until({{"ballsCalled", 2}}, 10)["met"], true);
  state = Cmd("state");
  EXPECT_EQ(state["balls"]["spawnedNumbers"].size(), 2u);
  EXPECT_EQ(state["balls"]["onScreen"].size(), 2u);
  EXPECT_FALSE(state["balls"]["newestRemainingTimePercent"].is_null());
  EXPECT_EQ(state["match"]["gameIsStarted"], true);
  EXPECT_EQ(state["eventSystemEnabled"], true);

  EXPECT_EQ(Until({{"gameFinished", true}}, 1)["met"], false);
  EXPECT_EQ(Until({{"ballsCalled", "two"}}, 1)["error"]["type"], "badRequest");
  EXPECT_EQ(Until({{"gameFinished", 1}}, 1)["error"]["type"], "badRequest");
  ASSERT_EQ(Until({{"gameFinished", true}}, 130)["met"], true);
  Cmd("step", {{"frames", 1}});  // the clock shows 00:00 from the frame after the end
  EXPECT_EQ(Cmd("state")["match"]["clockText"], "00:00");
  ASSERT_EQ(Until({{"log", "The Submit Score is"}}, 3)["met"], true);
  state = Cmd("state");
  EXPECT_EQ(state["ui"]["gameoverShown"], true);
  EXPECT_EQ(state["score"]["breakdown"]["totalScoreUI"], "0");
  EXPECT_EQ(state["score"]["breakdown"]["noOfMultipleBingosUI"], "0x");
}

// A tap acts between frames; the state asked next, before any frame, already says what it did.
TEST_F(MatchDrive, AStateRightAfterATapShowsTheTap) {
  ASSERT_EQ(Until({{"scene", "Menu"}}, 5)["met"], true);
  ASSERT_EQ(Cmd("beginMatch", {{"seed", 3}, {"rules", {{"mode", "1Card"}}}})["ok"], true);
  // The first ball whose number is on the board, and a cell whose number is not called yet.
  json state;
  int newestCell = -1;
  int uncalledCell = -1;
  for (int balls = 1; balls <= 20 && newestCell < 0; ++balls) {
    ASSERT_EQ(Until({{"ballsCalled", balls}}, 15)["met"], true);
    state = Cmd("state");
    const json& numbers = state["boards"][0]["numbers"];
    const json& called = state["balls"]["spawnedNumbers"];
    uncalledCell = -1;
    for (int i = 0; i < 25; ++i) {
      if (i == 12) continue;
      if (numbers[i] == called.back()) newestCell = i;
      const bool isCalled = std::find(called.begin(), called.end(), numbers[i]) != called.end();
      if (uncalledCell < 0 && !isCalled) uncalledCell = i;
    }
  }
  ASSERT_GE(newestCell, 0);
  ASSERT_GE(uncalledCell, 0);
  const int penalties = state["score"]["noOfDaubPenalties"];
  ASSERT_EQ(Cmd("tap", {{"path", "Board_0/Button_" + std::to_string(uncalledCell)}})["ok"], true);
  EXPECT_EQ(Cmd("state")["score"]["noOfDaubPenalties"], penalties + 1) << "a wrong daub costs at once";
  ASSERT_EQ(Cmd("tap", {{"path", "Board_0/Button_" + std::to_string(newestCell)}})["ok"], true);
  const json after = Cmd("state");
  EXPECT_EQ(after["boards"][0]["correctlyPressed"], json::array({newestCell}));
  EXPECT_EQ(after["boards"][0]["cells"][newestCell]["look"], "daubed");
}

// The match's conditions speak of the open match: once its scene is gone they no longer hold.
TEST_F(MatchDrive, TheMatchConditionsDoNotHoldOutsideTheMatch) {
  ASSERT_EQ(Until({{"scene", "Menu"}}, 5)["met"], true);
  ASSERT_EQ(Cmd("beginMatch", {{"seed", 3}, {"rules", {{"mode", "1Card"}}}})["ok"], true);
  ASSERT_EQ(Until({{"ballsCalled", 1}}, 15)["met"], true);
  ASSERT_EQ(Until({{"gameFinished", true}}, 130)["met"], true);
  ASSERT_EQ(Until({{"scene", "Dummy"}}, 60)["met"], true);
  EXPECT_TRUE(Cmd("state")["balls"].is_null());
  EXPECT_EQ(Until({{"ballsCalled", 1}}, 0)["met"], false) << "the last match's balls are not this one's";
  EXPECT_EQ(Until({{"gameFinished", true}}, 0)["met"], false);
}

}  // namespace
}  // namespace daub
