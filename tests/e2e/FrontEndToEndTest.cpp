#include <algorithm>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

// Events of one kind out of a `state` reply.
std::vector<json> EventsOf(const json& state, const std::string& key) {
  std::vector<json> out;
  for (const auto& e : state["events"]) {
    if (e.contains(key)) out.push_back(e);
  }
  return out;
}

class FrontEndToEnd : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  json Tap(const std::string& path) { return driver.Tap(path); }
  json Ui() { return Cmd("state")["ui"]; }
  test::DriveClient driver;
};

TEST_F(FrontEndToEnd, FirstLaunchTutorialAndHandOverToThePlatform) {
  json r = Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}});
  ASSERT_EQ(r["met"], true);
  Cmd("step", {{"frames", 1}});
  const json settings = Cmd("settings")["settings"];
  EXPECT_EQ(settings, (json{{"Inited", 1},
                            {"IsHapticEnabled", 1},
                            {"MusicVolume", 1.0},
                            {"SoundVolume", 1.0},
                            {"voiceID", 0}}));

  json state = Cmd("state");
  EXPECT_EQ(state["ui"]["tutorialShown"], false);
  EXPECT_EQ(state["ui"]["settingsShown"], false);
  EXPECT_TRUE(state["ui"]["tutorialPage"].is_null());
  EXPECT_EQ(EventsOf(state, "music"), (std::vector<json>{{{"music", 0}}}));

  Tap("PlayButton");
  json ui = Ui();
  EXPECT_EQ(ui["tutorialShown"], true);
  EXPECT_EQ(ui["tutorialPage"], 1);
  EXPECT_EQ(ui["tutorialButtonText"], "NEXT");
  int pages = 1;
  while (Ui()["tutorialButtonText"] == "NEXT" && pages < 20) {
    Tap("TutorialButton");
    ++pages;
  }
  ui = Ui();
  EXPECT_GE(pages, 5);
  EXPECT_EQ(ui["tutorialPage"], pages);
  EXPECT_EQ(ui["tutorialButtonText"], "LETS PLAY");

  Tap("TutorialButton");
  EXPECT_EQ(Ui()["tutorialShown"], false);
  EXPECT_EQ(Cmd("settings")["settings"]["TutorialIsPassed"], 1);
  Cmd("step", {{"seconds", 2}});
  state = Cmd("state");
  EXPECT_EQ(EventsOf(state, "platform"), (std::vector<json>{{{"platform", "launch"}}}));
  EXPECT_EQ(state["scene"], "Menu") << "the platform owns the screen; the menu never opens the game";
}

TEST_F(FrontEndToEnd, SettingsPanelThroughTheDriver) {
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
  Cmd("step", {{"frames", 1}});
  Tap("SettingsButton");
  EXPECT_EQ(Ui()["settingsShown"], true);
  json r = Cmd("slide", {{"path", "MusicSlider"}, {"value", 0.4}});
  EXPECT_NEAR(r["value"].get<double>(), 0.4, 1e-6);
  Cmd("slide", {{"path", "SoundSlider"}, {"value", 0.5}});
  Tap("HapticButton");  // off
  Tap("HapticButton");  // on again: one sample
  Tap("VoiceNextButton");
  const json state = Cmd("state");
  EXPECT_EQ(EventsOf(state, "vibrate"), (std::vector<json>{{{"vibrate", 80}}}));
  const auto taunts = EventsOf(state, "taunt");
  ASSERT_EQ(taunts.size(), 1u);
  EXPECT_EQ(taunts[0]["taunt"], 0);
  EXPECT_NEAR(taunts[0]["volume"].get<double>(), 0.5, 1e-6);
  const json settings = Cmd("settings")["settings"];
  EXPECT_NEAR(settings["MusicVolume"].get<double>(), 0.4, 1e-6);
  EXPECT_EQ(settings["voiceID"], 1);
  EXPECT_EQ(settings["IsHapticEnabled"], 1);
  Tap("CloseButton");
  EXPECT_EQ(Ui()["settingsShown"], false);
}

// Escape is a keyboard's way to the settings panel: it opens and closes the panel wherever a tap
// on the settings or close button could, and nowhere else.
TEST_F(FrontEndToEnd, EscapeOpensAndClosesTheSettingsPanelWhereATapCould) {
  const auto escape = [this] {
    Cmd("key", {{"key", "Escape"}});  // a player's key: no --dev needed
    Cmd("step", {{"frames", 1}});
    return Cmd("state");
  };
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
  Cmd("step", {{"frames", 1}});
  EXPECT_EQ(escape()["ui"]["settingsShown"], true);
  EXPECT_EQ(escape()["ui"]["settingsShown"], false);
  EXPECT_EQ(driver.Command("key", {{"key", "D"}})["error"]["type"], "unavailable") << "a development key";

  ASSERT_EQ(Cmd("beginMatch", {{"seed", 4}, {"rules", {{"mode", "1Card"}}}})["ok"], true);
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Game"}}}, {"maxSeconds", 2}})["met"], true);
  Cmd("step", {{"seconds", 1}});
  Tap("IntoThemeStartBtn");
  Cmd("step", {{"seconds", 2}});  // the intro closes, the countdown runs
  json state = escape();
  EXPECT_EQ(state["eventSystemEnabled"], false) << "the countdown runs with taps off";
  EXPECT_EQ(state["ui"]["settingsShown"], false) << "no tap could open the panel now";

  ASSERT_EQ(Cmd("until", {{"condition", {{"clockStarted", true}}}, {"maxSeconds", 10}})["met"], true);
  state = escape();
  EXPECT_EQ(state["ui"]["settingsShown"], true);
  EXPECT_LT(state["timeScale"].get<double>(), 0.01) << "the match is paused under the panel";
  state = escape();
  EXPECT_EQ(state["ui"]["settingsShown"], false);
  EXPECT_EQ(state["timeScale"], 1.0);
}

// A player's whole first session: the tutorial, play, a match with a daub, the end from the
// settings panel, the hand-over and, when the platform exits, the menu again.
TEST_F(FrontEndToEnd, FirstSessionFromTheTutorialThroughAMatchBackToTheMenu) {
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
  Cmd("step", {{"frames", 1}});
  Tap("PlayButton");
  while (Ui()["tutorialShown"] == true) Tap("TutorialButton");
  Cmd("step", {{"seconds", 2}});
  json state = Cmd("state");
  ASSERT_EQ(EventsOf(state, "platform"), (std::vector<json>{{{"platform", "launch"}}}));

  json r = Cmd("beginMatch", {{"seed", 21}, {"rules", {{"mode", "1Card"}}}, {"cash", true}});
  EXPECT_EQ(r["launched"], false) << "the menu launched it already";
  ASSERT_EQ(Cmd("until", {{"condition", {{"clockStarted", true}}}, {"maxSeconds", 30}})["met"], true);
  ASSERT_EQ(Cmd("until", {{"condition", {{"ballsCalled", 3}}}, {"maxSeconds", 30}})["met"], true);
  state = Cmd("state");
  EXPECT_FALSE(EventsOf(state, "voice").empty()) << "the caller says the numbers";
  EXPECT_EQ(EventsOf(state, "music").size(), 1u) << "the theme's track";

  // Daub the first called number that is on the board.
  int cell = -1;
  for (int balls = 3; cell < 0 && balls <= 40; ++balls) {
    Cmd("until", {{"condition", {{"ballsCalled", balls}}}, {"maxSeconds", 10}});
    const json now = Cmd("state");
    const json& numbers = now["boards"][0]["numbers"];
    for (const auto& n : now["balls"]["spawnedNumbers"]) {
      for (int i = 0; i < 25 && cell < 0; ++i) {
        if (i != 12 && numbers[i] == n) cell = i;
      }
    }
  }
  ASSERT_GE(cell, 0);
  Tap("Board_0/Button_" + std::to_string(cell));
  Cmd("step", {{"frames", 1}});
  state = Cmd("state");
  EXPECT_EQ(state["boards"][0]["cells"][cell]["look"], "daubed");
  EXPECT_FALSE(EventsOf(state, "text").empty()) << "a right daub says so";

  Tap("SettingsButton");
  EXPECT_EQ(Ui()["settingsShown"], true);
  Tap("EndGameButton");
  EXPECT_EQ(Cmd("state")["timeScale"], 1);
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Dummy"}}}, {"maxSeconds", 20}})["met"], true);
  state = Cmd("state");
  std::vector<std::string> platformOps;
  for (const auto& e : EventsOf(state, "platform")) platformOps.push_back(e["platform"]);
  EXPECT_NE(std::find(platformOps.begin(), platformOps.end(), "submitScore"), platformOps.end());
  EXPECT_EQ(platformOps.back(), "returnToPlatform");

  Cmd("exitPlatform");
  ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
  Cmd("step", {{"frames", 1}});
  json ui = Ui();
  EXPECT_EQ(ui["tutorialShown"], false);
  EXPECT_EQ(ui["settingsShown"], false);
  EXPECT_EQ(Cmd("state")["timeScale"], 1);
  EXPECT_EQ(Cmd("object", {{"path", "PlayButton"}})["active"], true);
}

}  // namespace
}  // namespace daub
