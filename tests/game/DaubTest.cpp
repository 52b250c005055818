/*
 * Checks what one tap on a board cell does to the score, the grade counters, the booster fill, the
 * cell and the free-number list. A test scripts the called numbers with SetCalled, daubs a cell
 * through the harness, then reads static score and booster fields, recorded events and the board.
 * Whether the number is the newest call, an older one or not called at all decides the outcome,
 * and for the newest the remaining countdown picks the grade. The boards must be filled before a
 * cell's number is read.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

class Daubs : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Begin();
    h.Seconds(0.2f);  // boards are filled 0.05 s after their first frame
    // Drops what the start of the match recorded, so CountSound and Texts see only what the test's
    // own daub causes.
    h.ClearEvents();
  }
  // The flag is static and outlives the harness. Left on by a failed test, it would turn a later
  // test's wrong pick into a normal daub.
  void TearDown() override { BoosterController::isDaubAnywhereEnabled = false; }

  // Interactable marks a daubed cell for good. Enabled is a separate switch that a wrong pick
  // turns off for a moment, so it can't be used here.
  bool Daubed(int cell) { return !h.Cell(0, cell)->button->Interactable(); }
  bool Recorded(int cell) {
    const auto& pressed = h.Board(0)->correctlyPressedButtons;
    return std::any_of(pressed.begin(), pressed.end(),
                       [&](const Handle<SceneObject>& b) { return b.Get() == &h.Cell(0, cell)->Object(); });
  }
  bool Free(int number) {
    const auto free = h.Board(0)->AllFreeNumbers();
    return std::find(free.begin(), free.end(), number) != free.end();
  }

  MatchHarness h;
  static constexpr int kCell = 7;  // any numbered cell
};

struct GradeCase {
  float remaining;
  const char* grade;  // "" for no grade
  int points;
  int bonus;
  float fill;
};

class NewestBallGrades : public Daubs, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(NewestBallGrades, GradeScoreAndBoosterFillFollowTheRemainingCountdown) {
  const GradeCase& c = GetParam();
  const int number = h.NumberAt(0, kCell);
  // The cell's number is the only call and therefore the newest, which is what makes the remaining
  // countdown count.
  h.SetCalled({number}, c.remaining);
  h.Daub(0, kCell);

  const std::string grade = c.grade;
  EXPECT_EQ(ScoreManager::numberOfCorrectPerfectDaubs, grade == "Perfect!" ? 1 : 0);
  EXPECT_EQ(ScoreManager::numberOfCorrectFastDaubs, grade == "Fast!" ? 1 : 0);
  EXPECT_EQ(ScoreManager::gameScore, c.points);
  EXPECT_EQ(ScoreManager::speedyDaubsScore, c.bonus);
  EXPECT_FLOAT_EQ(BoosterController::boosterBallFillAmount, c.fill);
  EXPECT_EQ(h.CountSound(15), grade.empty() ? 0 : 1);
  const auto texts = h.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), grade), grade.empty() ? 0 : 1);
  // Graded or not, the cell is daubed, recorded and its number leaves the free list.
  EXPECT_TRUE(Daubed(kCell));
  EXPECT_TRUE(Recorded(kCell));
  EXPECT_FALSE(Free(number));
  EXPECT_EQ(h.CountSound(0), 1) << "the quiet bingo check after every daub";
}

// The cases sit on both sides of each limit: 0.55 is still Perfect, 0.5499 already Fast. Points
// include the bonus: 0.55 gives 200 + 55 = 255, and 0.5499 gives 150 + 27 = 177. At 0 or just
// below there is no grade, score or fill.
INSTANTIATE_TEST_SUITE_P(Thresholds, NewestBallGrades,
                         ::testing::Values(GradeCase{1.0f, "Perfect!", 300, 100, 0.75f},
                                           GradeCase{0.55f, "Perfect!", 255, 55, 0.75f},
                                           GradeCase{0.5499f, "Fast!", 177, 27, 0.55f},
                                           GradeCase{0.019f, "Fast!", 150, 0, 0.55f},
                                           GradeCase{0.0f, "", 0, 0, 0.0f},
                                           GradeCase{-0.004f, "", 0, 0, 0.0f}));

TEST_F(Daubs, OlderCalledNumberIsANormalDaubWhetherItsBallIsOnScreenOrGone) {
  const int older = h.NumberAt(0, 3);
  const int newest = h.NumberOnNoBoard();
  // The filler moves to 71 when the older number is itself 70, so the daubed number is never
  // called twice.
  h.SetCalled({older, 70 == older ? 71 : 70, newest}, 1);  // the older ball's handle reads as gone
  h.Daub(0, 3);
  EXPECT_EQ(ScoreManager::numberOfCorrectNormalDaubs, 1);
  EXPECT_EQ(ScoreManager::gameScore, 100);
  EXPECT_FLOAT_EQ(BoosterController::boosterBallFillAmount, 0.35f);
  EXPECT_EQ(h.CountSound(14), 1);
  EXPECT_EQ(h.Texts(), (std::vector<std::string>{"Nice", "+100"}));
  EXPECT_TRUE(Daubed(3));
}

TEST_F(Daubs, WrongPickCostsPointsBlocksTheCellBrieflyAndLeavesItOpen) {
  const int number = h.NumberAt(0, kCell);
  h.SetCalled({h.NumberOnNoBoard()}, 1);
  // Starting from 10, the penalty of 25 would lead to -15, so a score of 0 shows the floor at
  // work.
  ScoreManager::gameScore = 10;
  h.Daub(0, kCell);
  EXPECT_EQ(ScoreManager::noOfDaubPenalties, 1);
  EXPECT_EQ(ScoreManager::gameScore, 0) << "floored";
  EXPECT_EQ(h.CountSound(28), 1);
  EXPECT_EQ(h.Texts(), (std::vector<std::string>{"Oops!    -25"}));
  BingoButtonController& cell = *h.Cell(0, kCell);
  EXPECT_FALSE(cell.button->Enabled());
  EXPECT_TRUE(cell.button->Interactable());
  h.Seconds(0.55f);
  EXPECT_TRUE(cell.button->Enabled()) << "tappable again after 0.5 s";
  EXPECT_FALSE(Recorded(kCell));
  EXPECT_TRUE(Free(number));
  EXPECT_EQ(h.CountSound(0), 0) << "no bingo check after a wrong pick";
}

TEST_F(Daubs, TapBeforeTheFirstBallDoesNothing) {
  h.SetCalled({}, 1);
  h.Daub(0, kCell);
  EXPECT_FALSE(Daubed(kCell));
  EXPECT_EQ(ScoreManager::gameScore, 0);
  EXPECT_EQ(ScoreManager::noOfDaubPenalties, 0);
}

TEST_F(Daubs, DaubedCellShowsTheDaubMark) {
  h.SetCalled({h.NumberAt(0, kCell)}, 1);
  Image* mark = h.Cell(0, kCell)->buttonChildImage->GetComponent<Image>();
  EXPECT_FALSE(mark->Enabled());
  h.Daub(0, kCell);
  h.Frames(1);
  EXPECT_TRUE(mark->Enabled());
}

TEST_F(Daubs, DaubAnywhereDaubsAnUncalledCellForANormalScore) {
  const int number = h.NumberAt(0, kCell);
  h.SetCalled({h.NumberOnNoBoard()}, 1);
  BoosterController::isDaubAnywhereEnabled = true;
  // Set by hand so that the check below proves the daub clears it.
  GameManager::pauseTimerOnTopBall = true;
  h.Daub(0, kCell);
  EXPECT_TRUE(Daubed(kCell));
  EXPECT_TRUE(Recorded(kCell));
  EXPECT_FALSE(Free(number));
  EXPECT_EQ(ScoreManager::numberOfCorrectNormalDaubs, 1);
  EXPECT_EQ(ScoreManager::gameScore, 100);
  EXPECT_FLOAT_EQ(BoosterController::boosterBallFillAmount, 0) << "no booster fill";
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  EXPECT_FALSE(BoosterController::isDaubAnywhereEnabled) << "one daub only";
  EXPECT_EQ(h.CountSound(1), 1);
}

TEST(DaubsOnTwoBoards, ACalledNumberOnBothBoardsCanBeDaubedOnEach) {
  MatchHarness h;
  // Seeds until the two boards share a number (they draw independently).
  for (std::uint64_t seed = 1; seed < 50; ++seed) {
    h.Begin("2Card", std::nullopt, seed);
    h.Seconds(0.2f);
    for (int i = 0; i < 25; ++i) {
      const int n = h.NumberAt(0, i);
      const int other = h.CellWithNumber(1, n);
      // Cell 12 is the centre and is skipped on both boards; a negative index means board 1 lacks
      // the number.
      if (i == 12 || other < 0 || other == 12) continue;
      h.SetCalled({n}, 1);
      h.Daub(0, i);
      h.Daub(1, other);
      // Both daubs are Perfect, so the first one neither uses up the call nor ages it.
      EXPECT_EQ(ScoreManager::numberOfCorrectPerfectDaubs, 2);
      EXPECT_EQ(h.Board(0)->correctlyPressedButtons.size(), 1u);
      EXPECT_EQ(h.Board(1)->correctlyPressedButtons.size(), 1u);
      return;
    }
  }
  FAIL() << "no seed gave two boards with a shared number";
}

}  // namespace
}  // namespace daub
