/*
 * Checks that a match seed fixes the boards and the calling order, and that boards and free lists
 * keep their shape. Play starts a seeded two-board match and copies its draws out as a value, so
 * the result stays comparable after the same harness starts the next match.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// What a head-to-head match must give both players alike.
struct Draws {
  std::vector<int> board0;
  std::vector<int> board1;
  std::vector<int> callingOrder;
  friend bool operator==(const Draws&, const Draws&) = default;
};

Draws Play(MatchHarness& h, std::uint64_t seed) {
  h.engine.Random().Seed(seed * 31 + 5);  // the engine's own stream must not matter
  h.BeginAndStart("2Card", false, seed);
  return {h.Board(0)->CellNumbers(), h.Board(1)->CellNumbers(),
          BingoNumberGenerator::instance->allNumbersShuffled};
}

TEST(Fairness, TheSameMatchSeedGivesTheSameBoardsAndCallingOrder) {
  MatchHarness h;
  const Draws first = Play(h, 2024);
  const Draws again = Play(h, 2024);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.callingOrder.size(), 75u);
  EXPECT_NE(first.board0, first.board1) << "the two boards draw independently";

  const Draws other = Play(h, 2025);
  EXPECT_NE(first.board0, other.board0);
  EXPECT_NE(first.callingOrder, other.callingOrder);
}

TEST(Fairness, BoardsHoldEachColumnsRangeWithoutRepeats) {
  MatchHarness h;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    const Draws d = Play(h, seed);
    for (const auto* board : {&d.board0, &d.board1}) {
      std::vector<int> sorted = *board;
      std::sort(sorted.begin(), sorted.end());
      // Sorting brings equal numbers side by side, so one pass over neighbours finds any repeat on
      // the board.
      EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "seed " << seed;
      for (std::size_t cell = 0; cell < 25; ++cell) {
        // Cells are stored row by row, five to a row. Cell 7 is in column 2, whose numbers run
        // from 2 * 15 + 1 = 31 to 45.
        const int column = static_cast<int>(cell % 5);
        EXPECT_GE((*board)[cell], column * 15 + 1) << "seed " << seed << " cell " << cell;
        EXPECT_LE((*board)[cell], column * 15 + 15) << "seed " << seed << " cell " << cell;
      }
    }
  }
}

TEST(Fairness, FreeListsAreTheDrawnColumnsLessTheFreeCentre) {
  MatchHarness h;
  Play(h, 9);
  const BingoBoardController& board = *h.Board(0);
  // Compares pointers: a number taken out of one must vanish from the other too.
  EXPECT_EQ(board.column_N_FreeNumbers.get(), board.ingameLetterArray_N.get()) << "one list, not a copy";
  EXPECT_EQ(board.column_N_FreeNumbers->size(), 4u);
  for (const auto* list : board.FreeNumberLists()) {
    if (list != board.column_N_FreeNumbers.get()) {
      EXPECT_EQ(list->size(), 5u);
    }
  }
  const auto free = board.AllFreeNumbers();
  EXPECT_EQ(std::find(free.begin(), free.end(), board.CellNumbers()[12]), free.end());

  // Must exist before Play, because the boards are built there; the N list then keeps its fifth
  // number.
  PlayableCentre centre(true);
  Play(h, 9);
  EXPECT_EQ(h.Board(0)->column_N_FreeNumbers->size(), 5u);
}

}  // namespace
}  // namespace daub
