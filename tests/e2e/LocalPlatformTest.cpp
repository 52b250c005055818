#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

// The desktop's own tournament platform, played through its screens as a player would.
class LocalPlatformEndToEnd : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  void Tap(const std::string& path) { driver.Tap(path, 2); }
  std::string TextOf(const std::string& path) { return driver.TextOf(path); }
  void ToTheLobby() {
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 3}})["met"], true);
    Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
    Cmd("step", {{"frames", 1}});
    Tap("PlayButton");
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "PlatformLobby"}}}, {"maxSeconds", 5}})["met"], true);
    Cmd("step", {{"frames", 2}});
  }

  static test::DriveClient::Options LocalPlatform() {
    test::DriveClient::Options options;
    options.args = {"--local-platform"};
    return options;
  }
  test::DriveClient driver{LocalPlatform()};
};

TEST_F(LocalPlatformEndToEnd, TheLobbysChoicesStartTheMatchTheGamePlays) {
  ToTheLobby();
  EXPECT_EQ(TextOf("SeedCard/SeedValue/SeedText"), "Random seed");
  Tap("TwoCardsButton");
  Tap("CashButton");
  Tap("SeedPlusButton");
  Tap("SeedPlusButton");
  EXPECT_EQ(TextOf("SeedCard/SeedValue/SeedText"), "Seed 2");
  Tap("SeedMinusButton");
  EXPECT_EQ(TextOf("SeedCard/SeedValue/SeedText"), "Seed 1");
  EXPECT_NE(TextOf("MatchCard/MatchHint").find("Cash"), std::string::npos);
  const auto since = Cmd("log")["lines"].back()["n"].get<int>();
  Tap("StartMatchButton");
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Game"}}}, {"maxSeconds", 2}})["met"], true);
  // The match record the game will read: a cash match, two cards, seed 1.
  bool announced = false;
  const json log = Cmd("log", {{"since", since}});
  for (const auto& line : log["lines"]) {
    announced =
        announced || line["text"].get<std::string>() == "Tournament platform: cash match, 2 cards, seed 1";
  }
  EXPECT_TRUE(announced);
}

// What the menu asked is not asked again: its one-or-two-cards button is the lobby's choice.
TEST_F(LocalPlatformEndToEnd, TheLobbyStartsFromTheMenusCardChoice) {
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 3}})["met"], true);
  Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
  Cmd("step", {{"frames", 1}});
  struct Case {
    const char* menuButton;
    const char* chosen;
    const char* other;
  };
  for (const Case& c : {Case{"PlayModeButton_2", "TwoCardsButton", "OneCardButton"},
                        Case{"PlayModeButton_1", "OneCardButton", "TwoCardsButton"}}) {
    Tap(c.menuButton);
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "PlatformLobby"}}}, {"maxSeconds", 5}})["met"], true);
    Cmd("step", {{"frames", 2}});
    EXPECT_NE(Cmd("object", {{"path", c.chosen}})["color"], Cmd("object", {{"path", c.other}})["color"]);
    const json chosen = Cmd("object", {{"path", c.chosen}})["color"];
    Tap(c.chosen);  // choosing it again changes nothing: it was the choice already
    EXPECT_EQ(Cmd("object", {{"path", c.chosen}})["color"], chosen) << c.menuButton;
    Tap("BackToGameButton");
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 5}})["met"], true);
    Cmd("step", {{"frames", 2}});
  }
}

TEST_F(LocalPlatformEndToEnd, BackLeavesThePlatformForTheGamesMenu) {
  ToTheLobby();
  Tap("BackToGameButton");
  EXPECT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
  EXPECT_EQ(driver.Quit(), 0);
}

}  // namespace
}  // namespace daub
