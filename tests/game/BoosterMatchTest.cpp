// The boosters inside a real match: the booster part together with the clock, the ball calling,
// the boards' daub paths and the score ledger, as a player reaches them.
#include <algorithm>
#include <ostream>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/Booster.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

using Kind = Booster::boosterTypes;

// Each test gets a fresh running match, puts a chosen booster in a slot and taps it, lets frames
// pass, then taps a board cell or waits for the time-out. Results are read from the static state
// the game parts share: score counters, pause flags, the booster fill and totalDecisionTime, the
// seconds handed back to the clock. Because that state accumulates, many tests take a "before"
// value just ahead of the step they measure. Select Extra Ball has to run first to reach Daub Now,
// so its own seconds are already in the total by then.
class BoostersInAMatch : public ::testing::Test {
 protected:
  MatchHarness match;

  void SetUp() override { match.BeginAndStart(); }

  BoosterController& Boosters() { return *BoosterController::instance; }
  DaubNowPanelController& DaubNowPanel() {
    return *Boosters().daubNowPanel->GetComponent<DaubNowPanelController>();
  }
  // Stacks the kind (as if the draw had picked it) and taps its slot.
  void Use(Kind kind) {
    Boosters().SpawnRandomBooster(static_cast<int>(kind));
    // The slots are read one frame after stacking. With the tap's frame, a successful Use costs
    // two frames, which the Extra Time test relies on.
    match.Frames(1);
    for (int i = 0; i < 3; ++i) {
      const auto* slot = Boosters().availableBoosterButtonList[static_cast<std::size_t>(i)].Get();
      if (slot->hasAlreadyBooster && slot->associatedID == static_cast<int>(kind)) {
        // Comparing the tapped name catches a tap that lands on something else. ASSERT and FAIL
        // leave only this helper, so the calling test carries on after a failure.
        ASSERT_EQ(match.Tap("BoosterSlot_" + std::to_string(i)), "BoosterSlot_" + std::to_string(i));
        return;
      }
    }
    FAIL() << "no slot holds booster " << static_cast<int>(kind);
  }
  std::string CellPath(int index) { return "Board_0/Button_" + std::to_string(index); }
  // A daubed cell is recognised by its button no longer taking input.
  bool Daubed(int index) { return !match.Cell(0, index)->button->Interactable(); }
  bool IsFree(int number) {
    const auto free = match.Board(0)->AllFreeNumbers();
    return std::find(free.begin(), free.end(), number) != free.end();
  }
  // A cell whose number has not been called and is still free.
  int UncalledCell() {
    for (int i = 0; i < 25; ++i) {
      const int n = match.NumberAt(0, i);
      const auto& called = BingoNumberGenerator::spawnedNumbers;
      // Index 12 is the centre of the 5 by 5 board (2 * 5 + 2) and is skipped as it has no number
      // to daub. When no cell qualifies the result is -1, which callers must check before using it
      // as an index.
      if (i != 12 && std::find(called.begin(), called.end(), n) == called.end() && IsFree(n)) return i;
    }
    return -1;
  }
  // Opens Select Extra Ball and picks its first candidate; returns the Daub Now number.
  int OpenDaubNow() {
    Use(Kind::SelectExtraBall);
    // EXPECT is used because Google Test's fatal assertions cannot appear in a function that
    // returns a value.
    EXPECT_EQ(match.Tap("ExtraBall_0"), "ExtraBall_0");
    EXPECT_TRUE(BoosterController::isDaubNowEnabled);
    return DaubNowPanelController::ballNumber;
  }
};

// One timed tap and its expected outcome: seconds run from the opening of Daub Now to the tap,
// perfect and fast are the expected counters, and fill is the rise of the booster ball fill, not
// its final level.
struct GradeCase {
  float seconds;
  int perfect;
  int fast;
  int minPoints;
  int maxPoints;
  float fill;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << "tap after " << c.seconds << " s"; }

// Adds a parameter to the match fixture through WithParamInterface, so the timed cases keep its
// setup and helpers.
class DaubNowGrades : public BoostersInAMatch, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(DaubNowGrades, ByThePanelsOwnCountdown) {
  const GradeCase c = GetParam();
  const int number = OpenDaubNow();
  // Read after Daub Now has opened, so that the seconds already returned by Select Extra Ball drop
  // out of the difference.
  const float decisionBefore = GameManager::totalDecisionTime;
  const int cell = match.CellWithNumber(0, number);
  ASSERT_GE(cell, 0);
  match.Seconds(c.seconds - 1.0f / 60);  // the tap's own frame makes up the rest
  const int scoreBefore = ScoreManager::gameScore;
  const float fillBefore = BoosterController::boosterBallFillAmount;
  match.Tap(CellPath(cell));
  EXPECT_EQ(ScoreManager::numberOfCorrectPerfectDaubs, c.perfect);
  EXPECT_EQ(ScoreManager::numberOfCorrectFastDaubs, c.fast);
  // The bonus follows the remaining share of the countdown, so one frame of drift can cost a
  // point; the range allows for that.
  EXPECT_GE(ScoreManager::gameScore - scoreBefore, c.minPoints);
  EXPECT_LE(ScoreManager::gameScore - scoreBefore, c.maxPoints);
  EXPECT_NEAR(BoosterController::boosterBallFillAmount - fillBefore, c.fill, 1e-5f);
  // The cell is daubed whatever the grade, and the panel gives its seconds back to the clock.
  EXPECT_TRUE(Daubed(cell));
  EXPECT_FALSE(IsFree(number));
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
  EXPECT_FALSE(GameManager::gameIsPaused);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
  // The tolerance is one and a half frames, 0.025 s, because time advances in whole frames.
  EXPECT_NEAR(GameManager::totalDecisionTime - decisionBefore, c.seconds, 1.5f / 60);
}

// With r = 1 - seconds / 5, the expected points fit 200 + 100r for a perfect daub and 150 + 50r
// for a fast one. At 2 s, r is 0.6 and gives 260; at 3 s, r is 0.4 and gives 170; at 4.98 s, r is
// 0.004 and the bonus of 0.2 vanishes in whole points. The cases at 2 s and 3 s lie on either side
// of the boundary between the grades.
INSTANTIATE_TEST_SUITE_P(Timing, DaubNowGrades,
                         ::testing::Values(GradeCase{0.5f, 1, 0, 290, 290, 0.75f},  // 200 + 90
                                           GradeCase{2.0f, 1, 0, 259, 260, 0.75f},  // r = 0.6: perfect
                                           GradeCase{3.0f, 0, 1, 169, 170, 0.55f},  // r = 0.4: fast
                                           GradeCase{4.98f, 0, 1, 150, 150,
                                                     0.55f}));  // r just above 0: fast, no bonus

TEST_F(BoostersInAMatch, DaubNowTapInTheFrameAfterTheCountdownRanOutDaubsButScoresNothing) {
  const int number = OpenDaubNow();
  // Stops on the first frame with nothing left, while the panel is still open. Waiting a fixed
  // time instead could overshoot that single frame and tap after the panel has closed.
  ASSERT_TRUE(match.Until([this] { return DaubNowPanel().remainingTimePercent <= 0; }, 5.1f));
  ASSERT_TRUE(BoosterController::isDaubNowEnabled) << "the panel closes on the next frame's step";
  const int cell = match.CellWithNumber(0, number);
  match.Tap(CellPath(cell));
  EXPECT_TRUE(Daubed(cell));
  EXPECT_EQ(ScoreManager::gameScore, 0);
  EXPECT_EQ(ScoreManager::numberOfCorrectPerfectDaubs + ScoreManager::numberOfCorrectFastDaubs, 0);
  EXPECT_EQ(BoosterController::boosterBallFillAmount, 0);
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
}

TEST_F(BoostersInAMatch, DaubNowWrongCellClosesWithoutPenaltyAndTheBallIsLost) {
  const int number = OpenDaubNow();
  int other = -1;
  for (int i = 0; i < 25 && other < 0; ++i) {
    // The wrong cell must still be open and must not be the centre, or the tap would not count as
    // a wrong answer.
    if (i != 12 && match.NumberAt(0, i) != number && !Daubed(i)) other = i;
  }
  match.Seconds(1);
  const int scoreBefore = ScoreManager::gameScore;
  // Emptied so that the sound and text checks below see only what the wrong tap caused.
  match.ClearEvents();
  match.Tap(CellPath(other));
  EXPECT_EQ(ScoreManager::gameScore, scoreBefore);
  EXPECT_EQ(ScoreManager::noOfDaubPenalties, 0);
  EXPECT_EQ(match.CountSound(28), 1);
  const auto texts = match.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Oh No! Wrong number!"), texts.end());
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
  EXPECT_FALSE(Boosters().daubNowPanel->ActiveInHierarchy());
  EXPECT_TRUE(IsFree(number)) << "the extra ball is gone, its cell stays open";
  // No earlier value is subtracted, so this also includes the short time Select Extra Ball was
  // open; the tolerance of 0.05 s covers three frames.
  EXPECT_NEAR(GameManager::totalDecisionTime, 1, 0.05f);
}

TEST_F(BoostersInAMatch, DaubNowTimeOutLengthensTheClockByItsFiveSeconds) {
  OpenDaubNow();
  const float decisionBefore = GameManager::totalDecisionTime;
  // Slightly over five seconds, so that the countdown has ended and the panel has had frames in
  // which to close.
  match.Seconds(5.1f);
  EXPECT_FALSE(BoosterController::isDaubNowEnabled);
  EXPECT_NEAR(GameManager::totalDecisionTime - decisionBefore, 5, 0.02f);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
}

TEST_F(BoostersInAMatch, DaubAnywhereDaubsAnUncalledCellForANormalScoreAndGivesTheSecondsBack) {
  Use(Kind::DoubAnywhere);
  ASSERT_TRUE(BoosterController::isDaubAnywhereEnabled);
  const int cell = UncalledCell();
  ASSERT_GE(cell, 0);
  const int number = match.NumberAt(0, cell);
  match.Seconds(3.2f - 1.0f / 60);
  const float fillBefore = BoosterController::boosterBallFillAmount;
  match.Tap(CellPath(cell));
  EXPECT_EQ(ScoreManager::gameScore, 100);
  // A number nobody has called has no ball to be quick about, so the daub earns the flat 100 of
  // the normal grade, without a speed bonus.
  EXPECT_EQ(ScoreManager::numberOfCorrectNormalDaubs, 1);
  EXPECT_TRUE(Daubed(cell));
  EXPECT_FALSE(IsFree(number));
  EXPECT_EQ(BoosterController::boosterBallFillAmount, fillBefore) << "no fill from this daub";
  EXPECT_NEAR(GameManager::totalDecisionTime, 3.2f, 1.5f / 60);
  EXPECT_FALSE(BoosterController::isDaubAnywhereEnabled);
  EXPECT_FALSE(Boosters().daubAnywherePanel->ActiveInHierarchy());
  EXPECT_FALSE(GameManager::gameIsPaused);
  EXPECT_FALSE(GameManager::pauseTimerOnTopBall);
}

TEST_F(BoostersInAMatch, DaubAnywhereHoldsTheBallsAndTheClockAndHandsBackTheFullTimeAtTimeOut) {
  // A ball must exist before the booster opens, because NewestBall() is dereferenced below. The
  // half second after it gets that ball's countdown under way, so a frozen value means something.
  ASSERT_TRUE(match.Until([] { return BingoNumberGenerator::ballSpawnerCounter >= 1; }, 5));
  match.Seconds(0.5f);
  Use(Kind::DoubAnywhere);
  const int balls = BingoNumberGenerator::ballSpawnerCounter;
  const float newest = BingoNumberGenerator::NewestBall()->remainingTimePercent;
  const std::string clock = GameManager::instance->remainingTimeString;
  // 9.5 s stays inside the ten-second panel, and the later 0.6 s brings the total to 10.1 s, just
  // past its end.
  match.Seconds(9.5f);
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, balls) << "no ball is called while it is open";
  EXPECT_EQ(BingoNumberGenerator::NewestBall()->remainingTimePercent, newest) << "the ball countdown holds";
  EXPECT_EQ(GameManager::instance->remainingTimeString, clock) << "the clock holds";
  match.Seconds(0.6f);
  EXPECT_FALSE(BoosterController::isDaubAnywhereEnabled);
  // Exact equality holds because a time-out hands back the full ten seconds rather than a sum of
  // frame times.
  EXPECT_EQ(GameManager::totalDecisionTime, 10);
  // The clock resumes about where it stood: the panel gave back the time it held it.
  match.Frames(1);
  EXPECT_EQ(GameManager::instance->remainingTimeString, clock);
  ASSERT_TRUE(match.Until([&] { return BingoNumberGenerator::ballSpawnerCounter > balls; }, 5.1f))
      << "balls are called again";
}

TEST_F(BoostersInAMatch, SelectExtraBallHoldsBallCallingUntilDaubNowEnds) {
  ASSERT_TRUE(match.Until([] { return BingoNumberGenerator::ballSpawnerCounter >= 1; }, 5));
  Use(Kind::SelectExtraBall);
  const int balls = BingoNumberGenerator::ballSpawnerCounter;
  const std::string clock = GameManager::instance->remainingTimeString;
  match.Seconds(4.5f);
  match.ClearEvents();
  match.Tap("ExtraBall_3");
  const int number = DaubNowPanelController::ballNumber;
  const auto voices = match.EventsWith("voice");
  ASSERT_EQ(voices.size(), 1u);
  // Voice ids start at zero, so number 52 is announced by voice 51.
  EXPECT_EQ(voices[0]["voice"], number - 1);
  EXPECT_NEAR(GameManager::totalDecisionTime, 4.5f, 1.5f / 60);
  match.Seconds(2);
  // The two panels have now been open for 6.5 s together, longer than the 5.1 s within which the
  // last check expects a new ball, so a hold that lapsed between them would show here.
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, balls);
  EXPECT_EQ(GameManager::instance->remainingTimeString, clock);
  match.Tap(CellPath(match.CellWithNumber(0, number)));
  EXPECT_EQ(ScoreManager::numberOfCorrectPerfectDaubs, 1);
  ASSERT_TRUE(match.Until([&] { return BingoNumberGenerator::ballSpawnerCounter > balls; }, 5.1f));
}

TEST_F(BoostersInAMatch, ExtraTimeLengthensTheClockAtItsNextUpdate) {
  match.Seconds(1);
  const float before = GameManager::instance->remainingTime;
  Use(Kind::ExtraTime);  // two frames
  EXPECT_EQ(GameManager::extraTime, 10);
  match.Frames(1);
  // The clock gains ten seconds but also runs for three frames, two in Use and one after it: 10 -
  // 3/60 = 9.95.
  EXPECT_NEAR(GameManager::instance->remainingTime - before, 10 - 3.0f / 60, 0.005f);
}

TEST_F(BoostersInAMatch, DoubleScoreDoublesADaubAndBooksTheBonus) {
  Use(Kind::DoubleScore);
  match.SetCalled({match.NumberAt(0, 0)}, 1);
  match.Tap(CellPath(0));
  // The daub is worth 300 and is doubled to 600. The extra 300 is booked as the booster bonus yet
  // is already inside gameScore, so the total stays at 600 and must not become 900.
  EXPECT_EQ(ScoreManager::gameScore, 600);
  EXPECT_EQ(ScoreManager::bonusBoosterScore, 300);
  EXPECT_EQ(ScoreManager::GetTotalScore(), 600);
}

}  // namespace
}  // namespace daub
