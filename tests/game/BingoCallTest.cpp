/*
 * Plays matches through MatchHarness and checks what pressing the bingo button does to the score,
 * the static counters, the stored settings, the cells' look and the end of the match. A typical
 * test opens a match, daubs chosen cells, calls, and compares readings from before and after the
 * call. Cells are numbered row by row from 0 to 24, with 12 in the centre.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

class BingoCalls : public ::testing::Test {
 protected:
  // Goes before any daub or call, and after any setting the match should start with. Events are
  // cleared last so that sound and text counts cover only what the test itself causes.
  void Open(const std::string& rule = "1Card") {
    h.Begin(rule);
    h.Seconds(0.2f);
    h.CallEverythingOffBoard();  // every daub below is a normal one (100 points)
    h.ClearEvents();
  }
  // Cells that are not interactable are skipped without failing, so a wrong starting state shows
  // up only in later expectations.
  void DaubAll(const std::vector<int>& cells, int board = 0) {
    for (int c : cells) {
      if (h.Cell(board, c)->button->Interactable()) h.Daub(board, c);
    }
  }
  static std::vector<int> AllButCentre() {
    std::vector<int> cells;
    for (int i = 0; i < 25; ++i) {
      if (i != 12) cells.push_back(i);
    }
    return cells;
  }
  int Lit() { return UIController::instance->BingoButtonStatus(); }
  // The default of -1 tells a missing key from a stored count of 0.
  int Stored(int board = 0) {
    return h.engine.Settings().GetInt("SavedFoundBingoPatternsForBoard_" + std::to_string(board), -1);
  }
  bool InPattern(int cell, int board = 0) {
    return h.Cell(board, cell)->buttonImage->Sprite() == "board/pattern";
  }
  void CallBingo() { GameManager::instance->ClickOnBingoButton(); }

  MatchHarness h;
};

TEST_F(BingoCalls, TwoPatternsAtOnceThenOneMore) {
  Open();
  DaubAll({0, 1, 2, 3, 4, 5, 10, 15, 20});  // row 1 and column B
  EXPECT_EQ(Lit(), 1) << "the quiet check after the daub lights the button";
  // Read after the nine daubs, so the difference holds only the call: two patterns at 1000 points
  // each.
  const int before = ScoreManager::gameScore;
  CallBingo();
  EXPECT_EQ(ScoreManager::gameScore - before, 2000);
  EXPECT_EQ(ScoreManager::foundBingoPatterns, 2);
  EXPECT_EQ(ScoreManager::foundMultipleBingoPatternsAtOnce, 1);
  EXPECT_EQ(Stored(), 2);
  EXPECT_EQ(h.Board(0)->savedFoundBingoPatterns, 2);
  EXPECT_EQ(Lit(), 0);
  EXPECT_EQ(h.CountSound(19), 1);
  EXPECT_EQ(h.EventsWith("shake").back()["shake"], (nlohmann::json{0.45f, 0.15f}));

  // Cell 1, the top of this column, was already daubed with row 1, so four more daubs complete it.
  DaubAll({6, 11, 16, 21});  // column I
  const int before2 = ScoreManager::gameScore;
  CallBingo();
  EXPECT_EQ(ScoreManager::gameScore - before2, 1000);
  EXPECT_EQ(ScoreManager::foundBingoPatterns, 3);
  EXPECT_EQ(ScoreManager::foundMultipleBingoPatternsAtOnce, 2) << "the board holds 3 after the call";
}

TEST_F(BingoCalls, CallWithNothingNewIsAWrongCall) {
  Open();
  DaubAll({0, 1, 2, 3, 4});
  CallBingo();
  h.Seconds(0.6f);  // past the floating texts' gate
  h.ClearEvents();
  const int before = ScoreManager::gameScore;
  // Row 1 is already claimed, so this second call finds no new pattern and costs 100 points.
  CallBingo();
  EXPECT_EQ(ScoreManager::gameScore - before, -100);
  EXPECT_EQ(ScoreManager::noOfIncorrectBingoChecks, 1);
  EXPECT_EQ(h.CountSound(27), 1);
  const auto texts = h.Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Wrong Bingo Call!    -100"), texts.end());
  EXPECT_EQ(Lit(), 0);
}

TEST_F(BingoCalls, CallOnABoardWithoutDaubsIsAWrongCall) {
  Open();
  CallBingo();
  EXPECT_EQ(ScoreManager::noOfIncorrectBingoChecks, 1);
  // The total reads 0 and not -100, as no points were earned that the penalty could be taken from.
  EXPECT_EQ(ScoreManager::GetTotalScore(), 0);
}

TEST_F(BingoCalls, FoundPatternCellsTakeTheirLookOneAfterAnother) {
  Open();
  DaubAll({10, 11, 13, 14});  // row 3 through the free centre
  CallBingo();
  EXPECT_TRUE(InPattern(10));
  EXPECT_FALSE(InPattern(11));
  EXPECT_FALSE(InPattern(12));
  // Cell 14 must have changed by 0.32 s and the centre only between 0.32 and 0.44 s, which pins
  // the centre to the end of the chain.
  h.Seconds(0.32f);
  EXPECT_TRUE(InPattern(14));
  EXPECT_FALSE(InPattern(12)) << "the centre follows the last cell";
  h.Seconds(0.12f);
  EXPECT_TRUE(InPattern(12));
  BingoButtonController& cell = *h.Cell(0, 11);
  // Enabled and interactable are separate flags: a cell in a found pattern loses the first and
  // keeps the second, so the filter in DaubAll would not skip it.
  EXPECT_FALSE(cell.button->Enabled());
  EXPECT_TRUE(cell.button->Interactable());
  EXPECT_FALSE(cell.buttonChildNumber->ActiveSelf());
}

TEST_F(BingoCalls, BlackoutAtOnceEndsAOneBoardMatchEarly) {
  Open();
  DaubAll(AllButCentre());
  EXPECT_EQ(ScoreManager::GetDaubsData().first, 24);
  const int before = ScoreManager::gameScore;
  CallBingo();
  // A full board completes all 14 patterns in one call, 14 times 1000 points, yet counts as a
  // single multiple find.
  EXPECT_EQ(ScoreManager::gameScore - before, 14000);
  EXPECT_EQ(ScoreManager::foundBingoPatterns, 14);
  EXPECT_EQ(ScoreManager::foundMultipleBingoPatternsAtOnce, 1);
  EXPECT_EQ(ScoreManager::noOfBlackouts, 1);
  EXPECT_EQ(Stored(), 14);
  EXPECT_EQ(h.EventsWith("shake").back()["shake"], (nlohmann::json{0.95f, 0.5f}));
  EXPECT_EQ(h.CountSound(19), 0) << "a blackout has no bingo sound";
  EXPECT_EQ(h.CountSound(20), 1) << "but a fanfare of its own";
  EXPECT_EQ(h.EventsWith("text").back()["text"], "BLACKOUT!");
  EXPECT_TRUE(h.LogContains(">>> Correct Number of Daubs 24"));
  EXPECT_FALSE(h.engine.Input().Enabled()) << "the celebration takes taps away";

  // 2.1 s falls just short of the 2.12 s delay and 2.15 s just past it. The game-over panel comes
  // as a separate, later step.
  h.Seconds(2.1f);
  EXPECT_FALSE(GameManager::gameIsFinished);
  h.Seconds(0.05f);
  EXPECT_TRUE(GameManager::gameIsFinished) << "0.12 + 1 + 1 s after the call";
  EXPECT_FALSE(GameManager::instance->gameoverPanel->ActiveSelf());
  h.Seconds(0.5f);
  EXPECT_TRUE(GameManager::instance->gameoverPanel->ActiveSelf());
}

TEST_F(BingoCalls, BlackoutWithAnUngradedDaubStillEndsTheMatchEarly) {
  Open();
  // Cell 0's number is the newest ball, with its countdown run out: daubed but not counted.
  std::vector<int> called;
  for (int n = 1; n <= 75; ++n) {
    if (n != h.NumberAt(0, 0)) called.push_back(n);
  }
  called.push_back(h.NumberAt(0, 0));
  h.SetCalled(called, 0);
  DaubAll(AllButCentre());
  EXPECT_EQ(ScoreManager::GetDaubsData().first, 23);
  CallBingo();
  // The blackout goes by daubed cells, not counted ones: 23 counted daubs and one uncounted fill
  // the 24 cells.
  EXPECT_EQ(ScoreManager::noOfBlackouts, 1);
  EXPECT_TRUE(h.LogContains(">>> Correct Number of Daubs 23"));
  // The board is full, so the player never waits on it for the clock: 0.12 + 1 + 1 s.
  h.Seconds(2.0f);
  EXPECT_FALSE(GameManager::gameIsFinished);
  h.Seconds(0.2f);
  EXPECT_TRUE(GameManager::gameIsFinished);
}

TEST_F(BingoCalls, TwoBoardMatchEndsEarlyOnlyOnceBothAreBlackedOut) {
  Open("2Card");
  DaubAll(AllButCentre(), 0);
  CallBingo();
  EXPECT_EQ(ScoreManager::noOfBlackouts, 1);
  // 3 s is longer than the 2.12 s a one-board match takes to end, so a match still running here is
  // waiting for board 1.
  h.Seconds(3);
  EXPECT_FALSE(GameManager::gameIsFinished);

  GameManager::instance->SwitchBoard(1);
  DaubAll(AllButCentre(), 1);
  CallBingo();
  EXPECT_EQ(ScoreManager::noOfBlackouts, 2);
  EXPECT_TRUE(h.LogContains(">>> Correct Number of Daubs 48"));
  h.Seconds(2.2f);
  EXPECT_TRUE(GameManager::gameIsFinished);
}

TEST_F(BingoCalls, SwitchingBoardsReevaluatesTheButtonForTheBoardInView) {
  Open("2Card");
  DaubAll({0, 1, 2, 3, 4}, 0);
  EXPECT_EQ(Lit(), 1);
  // No frame is stepped between the switch and the reading, so SwitchBoard has to refresh the
  // button itself.
  GameManager::instance->SwitchBoard(1);
  EXPECT_EQ(Lit(), 0) << "board 1 has nothing to claim";
  GameManager::instance->SwitchBoard(0);
  EXPECT_EQ(Lit(), 1);
}

TEST_F(BingoCalls, PlayableCentreMustBeDaubedForPatternsThroughIt) {
  // Made before Open so that the match starts under this setting. Row 3 then needs all five cells,
  // where a free centre needs only four.
  PlayableCentre centre(true);
  Open();
  EXPECT_TRUE(h.Cell(0, 12)->button->Interactable());
  DaubAll({10, 11, 13, 14});
  EXPECT_EQ(Lit(), 0);
  DaubAll({12});
  EXPECT_EQ(Lit(), 1);
}

}  // namespace
}  // namespace daub
