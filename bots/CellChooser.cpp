#include "bots/CellChooser.h"

#include "game/boards/BingoConditionChecker.h"

namespace daub {

int CellChooser::Missing(const BotView::Board& board, int pattern) {
  const auto& p = BingoConditionChecker::Patterns()[static_cast<std::size_t>(pattern)];
  int missing = 0;
  for (int cell : p.cells) missing += board[static_cast<std::size_t>(cell)].daubed ? 0 : 1;
  return missing;
}

double CellChooser::Value(const BotView::Board& board, int index) {
  if (index < 0 || index >= BotView::kCells || board[static_cast<std::size_t>(index)].daubed) return 0;
  double value = 0;
  const auto& patterns = BingoConditionChecker::Patterns();
  for (int p = 0; p < BingoConditionChecker::kPatternCount; ++p) {
    bool contains = false;
    for (int cell : patterns[static_cast<std::size_t>(p)].cells) contains = contains || cell == index;
    if (!contains) continue;
    // After this daub, `left` cells remain: 0 completes it.
    const int left = Missing(board, p) - 1;
    value += 1.0 / static_cast<double>((left + 1) * (left + 1));
  }
  return value;
}

int CellChooser::Best(const BotView::Board& board, const BotView& view, bool skipCalled) {
  int best = -1;
  double bestValue = -1;
  for (const BotView::Cell& cell : board) {
    if (!cell.tappable || cell.daubed) continue;
    if (skipCalled && view.IsCalled(cell.number)) continue;
    const double v = Value(board, cell.index);
    if (v > bestValue) {
      best = cell.index;
      bestValue = v;
    }
  }
  return best;
}

int CellChooser::BestNumber(const BotView::Board& board, const std::vector<int>& numbers) {
  int best = -1;
  double bestValue = -1;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (const BotView::Cell& cell : board) {
      if (cell.number != numbers[i] || cell.daubed || cell.index == 12) continue;
      const double v = Value(board, cell.index);
      if (v > bestValue) {
        best = static_cast<int>(i);
        bestValue = v;
      }
    }
  }
  return best;
}

}  // namespace daub
