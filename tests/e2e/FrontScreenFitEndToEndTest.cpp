// The screens around a match on notched phones and tablets, read back through the driver as a
// finger meets them: every control of the menu, its settings panel and tutorial, the match's
// settings panel and the local platform's lobby and results is on screen, clear of the notch and
// the rounded corners, and the first thing a tap at its centre hits.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/ScreenShape.h"

namespace daub {
namespace {

using nlohmann::json;

using test::Box;
using test::ScreenShape;

enum class Reach { Menu, MenuSettings, Tutorial, MatchSettings, Lobby, Results };

// The controls of one screen, tapped in this order: only the last may take the player elsewhere.
struct ScreenCase {
  const char* name;
  Reach reach;
  std::vector<std::string> controls;
};

struct Combo {
  ScreenShape shape;
  ScreenCase screen;
};

void PrintTo(const Combo& c, std::ostream* os) {
  *os << c.screen.name << " on ";
  PrintTo(c.shape, os);
}

const std::vector<ScreenShape> kShapes = {
    {"Phone20x9Notch", 1080, 2400, "Desktop", 140, 90},
    {"Phone19x9Notch", 1170, 2532, "iPhone14,5", 160, 100},
    // A short phone with a notch has less room than the layout: it is shown smaller, never cut.
    {"Phone16x9Notch", 1080, 1920, "Desktop", 110, 60},
    {"IPad", 1536, 2048, "iPad13,4", 40, 40},
};

const std::vector<ScreenCase> kScreens = {
    {"Menu", Reach::Menu, {"MusicToggle", "SoundToggle", "SettingsButton"}},
    {"MenuPlay", Reach::Menu, {"PlayButton"}},
    {"MenuOneCard", Reach::Menu, {"PlayModeButton_1"}},
    {"MenuTwoCards", Reach::Menu, {"PlayModeButton_2"}},
    {"MenuSettings",
     Reach::MenuSettings,
     {"HapticButton", "VoicePrevButton", "VoiceNextButton", "MusicSlider", "SoundSlider", "CloseButton"}},
    {"MenuSettingsHowTo", Reach::MenuSettings, {"HowToPlayButton"}},
    {"Tutorial", Reach::Tutorial, {"TutorialButton"}},
    {"TutorialSkip", Reach::Tutorial, {"TutorialSkipButton"}},
    {"MatchSettings",
     Reach::MatchSettings,
     {"HapticButton", "VoicePrevButton", "VoiceNextButton", "MusicSlider", "SoundSlider", "CloseButton"}},
    {"MatchSettingsEnd", Reach::MatchSettings, {"EndGameButton"}},
    {"MatchSettingsHowTo", Reach::MatchSettings, {"HowToPlayButton"}},
    {"Lobby",
     Reach::Lobby,
     {"PracticeButton", "CashButton", "OneCardButton", "TwoCardsButton", "SeedMinusButton", "SeedPlusButton",
      "SeedRandomButton", "SeedLastButton", "BackToGameButton"}},
    {"LobbyStart", Reach::Lobby, {"StartMatchButton"}},
    {"ResultsAgain", Reach::Results, {"PlayAgainButton"}},
    {"ResultsLobby", Reach::Results, {"ResultsLobbyButton"}},
    {"ResultsMenu", Reach::Results, {"PlatformMenuButton"}},
};

std::vector<Combo> AllCombos() {
  std::vector<Combo> combos;
  for (const ScreenShape& shape : kShapes)
    for (const ScreenCase& screen : kScreens) combos.push_back({shape, screen});
  return combos;
}

class FrontScreenFit : public ::testing::TestWithParam<Combo> {
 protected:
  static test::DriveClient::Options Options(const ScreenShape& s) {
    test::DriveClient::Options o;
    o.args = test::ScreenArgs(s);
    o.args.insert(o.args.end(), {"--dev", "--local-platform"});
    return o;
  }
  FrontScreenFit() : driver(Options(GetParam().shape)) {}

  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.CommandOk(cmd, std::move(fields));
  }
  void Until(json condition, double seconds) {
    ASSERT_EQ(Cmd("until", {{"condition", std::move(condition)}, {"maxSeconds", seconds}})["met"], true)
        << GetParam().screen.name;
  }
  void Tap(const std::string& path) {
    Cmd("tap", {{"path", path}});
    Cmd("step", {{"frames", 30}});
  }
  void Reach(enum Reach where) {
    Until({{"scene", "Menu"}}, 5);
    Cmd("settings", {{"set", {{"TutorialIsPassed", 1}}}});
    Cmd("step", {{"frames", 2}});
    switch (where) {
      case Reach::Menu:
        break;
      case Reach::MenuSettings:
      case Reach::Tutorial:
        Tap("SettingsButton");
        if (where == Reach::Tutorial) Tap("HowToPlayButton");
        break;
      case Reach::MatchSettings:
        ASSERT_EQ(Cmd("beginMatch", {{"seed", 11}, {"rules", {{"mode", "1Card"}}}})["ok"], true);
        Until({{"clockStarted", true}}, 15);
        Tap("SettingsButton");
        break;
      case Reach::Lobby:
      case Reach::Results:
        Tap("PlayButton");
        Until({{"scene", "PlatformLobby"}}, 5);
        if (where == Reach::Lobby) break;
        Tap("StartMatchButton");
        Until({{"clockStarted", true}}, 15);
        Cmd("key", {{"key", "E"}});
        Until({{"scene", "PlatformResults"}}, 60);
        break;
    }
    Cmd("step", {{"frames", 60}});  // panels and screens finish sliding in
  }
  Box Read(const std::string& name) {
    const json r = Cmd("object", {{"path", name}});
    const json& rect = r["rect"];
    if (!rect.is_object()) return {name};
    return Box::FromRect(name, rect);
  }

  test::DriveClient driver;
};

TEST_P(FrontScreenFit, EveryControlIsClearOfTheNotchAndHitFirst) {
  const ScreenShape& s = GetParam().shape;
  const ScreenCase& screen = GetParam().screen;
  Reach(screen.reach);
  if (HasFatalFailure()) return;
  std::vector<Box> boxes;
  for (const std::string& name : screen.controls) {
    const Box b = Read(name);
    EXPECT_GT(b.w, 0) << name;
    EXPECT_GE(b.x, 0) << name;
    EXPECT_LE(b.x + b.w, s.width) << name;
    EXPECT_GE(b.y, s.safeTop) << name << " is under the notch";
    EXPECT_LE(b.y + b.h, s.height - s.safeBottom) << name << " is under the bottom edge";
    boxes.push_back(b);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    const json hit = Cmd("tapAt", {{"x", b.x + b.w / 2}, {"y", b.y + b.h / 2}});
    // A slider's track takes its taps for the slider: the control fired is the one asked for.
    EXPECT_EQ(hit["hit"], screen.controls[i]) << hit.dump();
    Cmd("step", {{"frames", 30}});
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontScreenFit, ::testing::ValuesIn(AllCombos()), [](const auto& info) {
  return std::string(info.param.shape.name) + "_" + info.param.screen.name;
});

}  // namespace
}  // namespace daub
