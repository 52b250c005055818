#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/match/GameManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

SceneObject& SelectionGroup() { return *GameManager::instance->availableBoardSelectionButtons[0]; }

struct LayoutCase {
  int width;
  int height;
  const char* device;
  Vec2 reference;
  float bottomY;
  bool tallScaling;
};

class LayoutRules : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRules, FitTheScreensShape) {
  const LayoutCase& c = GetParam();
  MatchHarness h(Screen{c.width, c.height, c.device});
  h.Begin("2Card");
  const GameManager& gm = *GameManager::instance;
  EXPECT_EQ(gm.canvasReference->referenceResolution, c.reference);
  EXPECT_EQ(gm.BottomUI->GetRect().anchoredPosition.x, 0);
  EXPECT_EQ(gm.BottomUI->GetRect().anchoredPosition.y, c.bottomY);
  const Vec3 scale = SelectionGroup().GetRect().localScale;
  EXPECT_EQ(scale, c.tallScaling ? (Vec3{1.25f, 1.4f, 0}) : (Vec3{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutRules,
    ::testing::Values(LayoutCase{1080, 2400, "Desktop", {1080, 1920}, -650, true},   // 2.22
                      LayoutCase{1080, 2160, "Desktop", {1080, 1920}, -600, false},  // exactly 2
                      LayoutCase{1000, 2004, "Desktop", {1080, 1920}, -600, false},  // rounds to 2.00
                      LayoutCase{1000, 2006, "Desktop", {1080, 1920}, -650, true},   // rounds to 2.01
                      LayoutCase{1080, 1920, "Desktop", {960, 1400}, -650, false},   // 1.78
                      LayoutCase{1536, 2048, "iPad13,4", {1200, 1400}, -600, false},
                      LayoutCase{1080, 2400, "iPad (test)", {1200, 1400}, -600, true}));

TEST(GameMode, TwoCardGivesTwoBoardsAndTheSelectionGroup) {
  MatchHarness h;
  h.Begin("2Card");
  EXPECT_EQ(GameManager::gameMode, 2);
  EXPECT_EQ(h.engine.Settings().GetInt("GameMode", 0), 2);
  EXPECT_TRUE(h.Find("Board_0") != nullptr && h.Find("Board_1") != nullptr);
  EXPECT_TRUE(SelectionGroup().ActiveSelf());
}

TEST(GameMode, AnythingButExactlyTwoCardIsOneBoard) {
  for (const char* rule : {"2card", "1Card", "", "2Card "}) {
    MatchHarness h;
    h.Begin(rule);
    EXPECT_EQ(GameManager::gameMode, 1) << rule;
    EXPECT_EQ(h.Find("Board_1"), nullptr) << rule;
    EXPECT_FALSE(SelectionGroup().ActiveSelf()) << rule;
  }
}

TEST(GameMode, OnlyTheLastRuleEnumeratedDecides) {
  MatchHarness h;
  h.BeginWith(MatchInfo{1, std::nullopt, {{"a", "2Card"}, {"b", "1Card"}}, "m"});
  EXPECT_EQ(GameManager::gameMode, 1);
  h.BeginWith(MatchInfo{1, std::nullopt, {{"a", "1Card"}, {"b", "2Card"}}, "m"});
  EXPECT_EQ(GameManager::gameMode, 2);
  h.BeginWith(MatchInfo{1, std::nullopt, {}, "m"});
  EXPECT_EQ(GameManager::gameMode, 1) << "no rules: one board";
}

TEST(ZGameCounter, PreparesAnInterstitialInTheThirdAndEveryFourthNonCashMatch) {
  MatchHarness h;
  std::vector<int> stored;
  std::vector<bool> prepared;
  for (int match = 0; match < 8; ++match) {
    h.Begin("1Card", false, static_cast<std::uint64_t>(match));
    EXPECT_TRUE(GameManager::instance->isZGame);
    stored.push_back(h.engine.Settings().GetInt("z_game", -1));
    prepared.push_back(GameManager::instance->adConditionMathced);
  }
  EXPECT_EQ(stored, (std::vector<int>{2, 3, 0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(prepared, (std::vector<bool>{false, false, true, false, false, false, true, false}));
  int loads = 0;
  for (const auto& e : h.EventsWith("ads")) loads += e["ads"] == "load" ? 1 : 0;
  EXPECT_EQ(loads, 2);
}

TEST(ZGameCounter, CashMatchesAndMatchesWithoutAFlagLeaveItAlone) {
  MatchHarness h;
  h.engine.Settings().SetInt("z_game", 3);
  h.Begin("1Card", true);
  EXPECT_FALSE(GameManager::instance->isZGame);
  h.Begin("1Card", std::nullopt);
  EXPECT_FALSE(GameManager::instance->isZGame);
  EXPECT_FALSE(GameManager::instance->adConditionMathced);
  EXPECT_EQ(h.engine.Settings().GetInt("z_game", -1), 3);
  h.Begin("1Card", false);
  EXPECT_TRUE(GameManager::instance->adConditionMathced) << "a stored 3 prepares one";
  EXPECT_EQ(h.engine.Settings().GetInt("z_game", -1), 0);
}

TEST(BoardSwitch, SlidesBothBoardsAndDisablesTheButtonOfTheBoardInView) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  Button* button0 = h.Find("SelectBoardButton_0")->GetComponent<Button>();
  Button* button1 = h.Find("SelectBoardButton_1")->GetComponent<Button>();
  EXPECT_FALSE(button0->Interactable()) << "set when the clock starts";
  EXPECT_TRUE(button1->Interactable());
  EXPECT_EQ(h.Tap("SelectBoardButton_1"), "SelectBoardButton_1");
  EXPECT_EQ(GameManager::activeBoardID, 1);
  EXPECT_FALSE(button1->Interactable());
  EXPECT_TRUE(button0->Interactable());
  h.Seconds(0.2f);
  const float midway = h.Find("Board_1")->GetRect().anchoredPosition.x;
  EXPECT_GT(midway, 0);
  EXPECT_LT(midway, 1000);
  h.Seconds(0.2f);
  EXPECT_EQ(h.Find("Board_0")->GetRect().anchoredPosition, (Vec3{-1000, -35, 0}));
  EXPECT_EQ(h.Find("Board_1")->GetRect().anchoredPosition, (Vec3{0, -35, 0}));
}

TEST(BoardSwitch, TwoQuickSwitchesLeaveTheBoardsOnTheLastTargets) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  GameManager::instance->SwitchBoard(1);
  h.Frames(3);
  GameManager::instance->SwitchBoard(0);
  h.Seconds(0.5f);
  EXPECT_EQ(h.Find("Board_0")->GetRect().anchoredPosition.x, 0);
  EXPECT_EQ(h.Find("Board_1")->GetRect().anchoredPosition.x, 1000);
}

TEST(MatchStart, IntroClosesByItselfAndTheClockStartsAfterTheCountdown) {
  MatchHarness h;
  h.Begin();
  const float opened = h.engine.GetTime().timeSinceLevelLoad;
  Image* fill = GameManager::instance->IntoThemeStartBtn->GetComponent<Image>();
  h.Seconds(3.3f);
  EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.02f) << "fills from 1.8 s to 4.8 s";
  ASSERT_TRUE(h.Until([] { return GameManager::instance->countdownPanel->ActiveSelf(); }, 10));
  EXPECT_NEAR(h.engine.GetTime().timeSinceLevelLoad - opened, 6.3f, 0.05f);
  EXPECT_FALSE(GameManager::instance->IntroThemePanel->ActiveSelf());
  EXPECT_FALSE(h.engine.Input().Enabled()) << "no taps during the countdown";
  ASSERT_TRUE(h.Until([] { return GameManager::gameIsStarted; }, 5));
  EXPECT_NEAR(GameManager::actualStartTime - opened, 6.3f + 2.4f + 0.2f, 0.06f);
  EXPECT_TRUE(h.engine.Input().Enabled());
  EXPECT_EQ(h.CountSound(31), 1);
  EXPECT_EQ(h.CountSound(32), 1);
}

TEST(MatchStart, StartButtonClosesTheIntroOnceAndSooner) {
  MatchHarness h;
  h.Begin();
  h.Seconds(1);
  EXPECT_EQ(h.Tap("IntoThemeStartBtn"), "IntoThemeStartBtn");
  const float pressed = h.engine.GetTime().timeSinceLevelLoad;
  h.Tap("IntoThemeStartBtn");
  ASSERT_TRUE(h.Until([] { return GameManager::instance->countdownPanel->ActiveSelf(); }, 5));
  EXPECT_NEAR(h.engine.GetTime().timeSinceLevelLoad - pressed, 1.5f, 0.05f);
  EXPECT_EQ(h.CountSound(31), 1) << "only the first press closes the intro";
}

// Alpha as drawn: the object's and every ancestor's.
float DrawnAlpha(const SceneObject& object) {
  float alpha = 1;
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) alpha *= o->Alpha();
  return alpha;
}

// While the intro fades out over the board only the theme's picture shows through: its title,
// mascot, theme name and START are gone from the fade's first fifth of a second.
TEST(MatchStart, TheIntroFadesOutWithoutItsWordsOverTheBoard) {
  MatchHarness h;
  h.Begin();
  h.Seconds(1);
  const char* words[] = {"TitleCard", "IntroMascot", "IntroThemeName", "IntoThemeStartBtn"};
  for (const char* name : words) {
    ASSERT_NE(h.Find(name), nullptr) << name;
    EXPECT_FLOAT_EQ(DrawnAlpha(*h.Find(name)), 1) << name << " shows until the fade begins";
  }
  ASSERT_EQ(h.Tap("IntoThemeStartBtn"), "IntoThemeStartBtn");
  h.Seconds(0.25f);
  const SceneObject& panel = *GameManager::instance->IntroThemePanel;
  EXPECT_GT(DrawnAlpha(panel), 0.5f) << "the picture still fades";
  EXPECT_LT(DrawnAlpha(panel), 1.0f);
  for (const char* name : words) EXPECT_EQ(DrawnAlpha(*h.Find(name)), 0) << name;
}

TEST(MatchStart, LeavingTheSceneDuringTheCountdownGivesTapsBack) {
  MatchHarness h;
  h.Begin();
  ASSERT_TRUE(h.Until([] { return GameManager::instance->countdownPanel->ActiveSelf(); }, 10));
  EXPECT_FALSE(h.engine.Input().Enabled());
  GameManager::instance->LoadDummy();
  h.Frames(1);
  EXPECT_EQ(h.engine.ActiveSceneName(), "Dummy");
  EXPECT_TRUE(h.engine.Input().Enabled());
}

TEST(MatchStart, StartingAgainBeforeTheClockRunsDoesNotCallTwice) {
  MatchHarness h;
  h.Begin();
  // Ball calling is under way 0.2 s before the clock starts.
  ASSERT_TRUE(h.Until([] { return !BingoNumberGenerator::instance->allNumbers.empty(); }, 12));
  EXPECT_FALSE(GameManager::gameIsStarted);
  GameManager::instance->StartTheGame();
  EXPECT_EQ(BingoNumberGenerator::instance->allNumbers.size(), 75u);
  h.Seconds(4);
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 2) << "one schedule, not two";
}

TEST(MatchStart, StartingAgainChangesNothing) {
  MatchHarness h;
  h.BeginAndStart();
  const float started = GameManager::actualStartTime;
  const auto order = BingoNumberGenerator::instance->allNumbersShuffled;
  h.Seconds(1);
  GameManager::instance->StartTheGame();
  h.Seconds(1);
  EXPECT_EQ(GameManager::actualStartTime, started);
  EXPECT_EQ(BingoNumberGenerator::instance->allNumbersShuffled, order);
  EXPECT_EQ(BingoNumberGenerator::instance->allNumbers.size(), 75u);
}

TEST(MatchStart, NewMatchResetsTheSharedStateAndTheStoredPatternCounts) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  GameManager::instance->SwitchBoard(1);
  GameManager::extraTime = 20;
  GameManager::pauseTimerOnTopBall = true;
  h.engine.Settings().SetInt("SavedFoundBingoPatternsForBoard_0", 5);
  h.Begin("2Card");
  EXPECT_EQ(GameManager::activeBoardID, 0);
  EXPECT_FALSE(GameManager::gameIsStarted);
  EXPECT_EQ(GameManager::extraTime, 0);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  EXPECT_EQ(h.engine.Settings().GetInt("SavedFoundBingoPatternsForBoard_0", -1), 0);
  EXPECT_EQ(BingoNumberGenerator::spawnedNumbers.size(), 0u);
}

}  // namespace
}  // namespace daub
