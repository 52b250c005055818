// How a thoughtful player picks a cell when any one will do (Daub Anywhere) or a number from a
// few (Select Extra Ball): the cell that brings the board closest to new patterns.
#pragma once

#include <vector>

#include "bots/BotView.h"

namespace daub {

class CellChooser {
 public:
  // How much daubing `index` would do for the board's patterns: a pattern it completes counts
  // most, one it brings within one cell next, and so on. Daubed cells are worth nothing.
  static double Value(const BotView::Board& board, int index);
  // The most valuable cell among those that can be tapped (ties: the lowest index), or -1.
  // Cells whose numbers are already called are left out when `skipCalled` (they can be daubed
  // anyway).
  static int Best(const BotView::Board& board, const BotView& view, bool skipCalled);
  // The position in `numbers` of the most valuable number on the board, or -1 (none there).
  static int BestNumber(const BotView::Board& board, const std::vector<int>& numbers);
  // How many of a pattern's cells are still to daub.
  static int Missing(const BotView::Board& board, int pattern);
};

}  // namespace daub
