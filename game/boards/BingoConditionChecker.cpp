/*
 * Decides which bingo patterns a list of daubed buttons completes and, on request, plays the
 * marking of their cells. Buttons become cell indices through their names, the daubs are counted
 * per cell, and each pattern is then compared with those counts. The results follow the order of
 * Patterns(), one entry per pattern. Marking runs in coroutines that outlive the check, one for
 * each completed pattern, so several patterns light up side by side.
 */
#include "game/boards/BingoConditionChecker.h"

#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"

namespace daub {

BingoConditionChecker* BingoConditionChecker::instance = nullptr;

namespace {

std::vector<int> AllCells() {
  std::vector<int> cells;
  for (int i = 0; i < BingoBoardController::kCellCount; ++i) cells.push_back(i);
  return cells;
}

// The cell a daubed button is, by its name ("Button_7" -> 7; "Button_07" or "Button_25" is none),
// or -1: worked out once per button and check, not once per button and pattern cell.
int CellNamed(const std::string& name) {
  constexpr std::string_view kPrefix = "Button_";
  // Only one or two characters may follow the prefix, so the number built below stays under 100
  // and cannot overflow.
  if (name.size() <= kPrefix.size() || name.size() > kPrefix.size() + 2 ||
      name.compare(0, kPrefix.size(), kPrefix) != 0)
    return -1;
  const std::string_view digits = std::string_view(name).substr(kPrefix.size());
  int cell = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    // "Button_24" gives 2, then 2 * 10 + 4 = 24.
    cell = cell * 10 + (c - '0');
  }
  // Refusing a leading zero leaves each cell exactly one valid name.
  if (digits.size() == 2 && digits[0] == '0') return -1;
  return cell < BingoBoardController::kCellCount ? cell : -1;
}

// The daubed buttons on a pattern's cells, in daub order: the order its cells are marked in.
std::vector<Handle<SceneObject>> MatchedButtons(const std::vector<Handle<SceneObject>>& daubedButtons,
                                                const std::vector<int>& daubedCells,
                                                const BingoConditionChecker::Pattern& pattern) {
  std::vector<Handle<SceneObject>> matched;
  for (std::size_t i = 0; i < daubedButtons.size(); ++i) {
    // daubedCells runs parallel to daubedButtons; -1 marks a button that is gone or is not a cell.
    if (daubedCells[i] < 0) continue;
    for (int cell : pattern.cells) {
      if (cell == daubedCells[i]) matched.push_back(daubedButtons[i]);
    }
  }
  return matched;
}

BingoButtonController* CellOf(const Handle<SceneObject>& object) {
  return object ? object->GetComponent<BingoButtonController>() : nullptr;
}

}  // namespace

const std::array<BingoConditionChecker::Pattern, BingoConditionChecker::kPatternCount>&
BingoConditionChecker::Patterns() {
  // A cell's index is 5 * row + column, both from 0. The flag must be true exactly for the
  // patterns that contain cell 12, because the free centre's credit depends on it.
  static const std::array<Pattern, kPatternCount> patterns{{
      {"column B", {0, 5, 10, 15, 20}, false},
      {"column I", {1, 6, 11, 16, 21}, false},
      {"column N", {2, 7, 12, 17, 22}, true},
      {"column G", {3, 8, 13, 18, 23}, false},
      {"column O", {4, 9, 14, 19, 24}, false},
      {"row 1", {0, 1, 2, 3, 4}, false},
      {"row 2", {5, 6, 7, 8, 9}, false},
      {"row 3", {10, 11, 12, 13, 14}, true},
      {"row 4", {15, 16, 17, 18, 19}, false},
      {"row 5", {20, 21, 22, 23, 24}, false},
      {"diagonal", {0, 6, 12, 18, 24}, true},
      {"anti-diagonal", {4, 8, 12, 16, 20}, true},
      {"four corners and centre", {0, 4, 12, 20, 24}, true},
      {"blackout", AllCells(), true},
  }};
  return patterns;
}

// Bit n of the argument stands for cell n, and 25 cells fit in 32 bits. Row 1 is bits 0 to 4, the
// mask 31, so passing 31 returns 1. No credit is given for a free centre here: the caller has to
// set bit 12 itself.
int BingoConditionChecker::CompletePatterns(std::uint32_t daubedCells) {
  static const auto bits = [] {
    std::array<std::uint32_t, kPatternCount> out{};
    for (std::size_t p = 0; p < out.size(); ++p) {
      for (int cell : Patterns()[p].cells) out[p] |= 1u << cell;
    }
    return out;
  }();
  int complete = 0;
  for (const std::uint32_t pattern : bits) complete += (daubedCells & pattern) == pattern ? 1 : 0;
  return complete;
}

void BingoConditionChecker::Awake() { instance = this; }

void BingoConditionChecker::OnDestroy() {
  // Clears the pointer only if it is still this object's, so a checker that woke later stays
  // reachable.
  if (instance == this) instance = nullptr;
}

std::vector<bool> BingoConditionChecker::CheckBoardForBingoCondition(
    const std::vector<Handle<SceneObject>>& daubedButtons, bool applyResultToBoard) {
  if (applyResultToBoard)
    Log::Info("<b>Checking Bingo for Board #" + std::to_string(GameManager::activeBoardID) + "</b>");
  if (daubedButtons.empty()) {
    Log::Info("DaubedButtons array is empty. Nothing to check. Exit.");
    // All false and not empty, because the board takes an empty result for a failed check and
    // would skip the wrong-call handling.
    return std::vector<bool>(kPatternCount, false);
  }
  std::vector<int> daubedCells;
  daubedCells.reserve(daubedButtons.size());
  // How many of the daubed buttons are each cell (a cell daubed twice counts twice, as in the list).
  std::array<int, BingoBoardController::kCellCount> timesDaubed{};
  for (const Handle<SceneObject>& daubed : daubedButtons) {
    const int cell = daubed ? CellNamed(daubed->Name()) : -1;
    // Pushed even when it is -1, to keep the two lists in step for MatchedButtons.
    daubedCells.push_back(cell);
    if (cell >= 0) ++timesDaubed[static_cast<std::size_t>(cell)];
  }
  std::vector<bool> results;
  results.reserve(kPatternCount);
  for (const Pattern& pattern : Patterns()) {
    int matched = 0;
    for (int cell : pattern.cells) matched += timesDaubed[static_cast<std::size_t>(cell)];
    // The free centre is not in the daub list and is added here: row 3 with cells 10, 11, 13 and
    // 14 daubed gives 4 + 1 = 5, and a blackout gives 24 + 1 = 25.
    const int credit = pattern.throughCentre && !Config::isMiddleButtonPlayable ? 1 : 0;
    const int required = pattern.cells.size() == 25 ? 25 : 5;
    const bool complete = matched + credit == required;
    results.push_back(complete);
    // Applies to every complete pattern, including those counted by earlier calls; marking a cell
    // again leaves it looking the same.
    if (complete && applyResultToBoard)
      ApplyFinalResultToBoard(MatchedButtons(daubedButtons, daubedCells, pattern), pattern.throughCentre);
  }
  return results;
}

void BingoConditionChecker::ApplyFinalResultToBoard(std::vector<Handle<SceneObject>> correctButtons,
                                                    bool checkIncludesCenteralButton) {
  // The list is moved into the routine, which must own it: the caller's temporary is gone long
  // before the last cell is marked.
  StartRoutine(ApplyFinalResultToBoardCo(std::move(correctButtons), checkIncludesCenteralButton));
}

Routine BingoConditionChecker::ApplyFinalResultToBoardCo(std::vector<Handle<SceneObject>> correctButtons,
                                                         bool checkIncludesCenteralButton) {
  // The board the pattern was found on, taken before any wait.
  Handle<BingoBoardController> board;
  if (!correctButtons.empty()) {
    // One button is enough to find the board, as all of them come from the same card's daub list.
    if (BingoButtonController* first = CellOf(correctButtons.front())) board = first->Board();
  }
  for (const Handle<SceneObject>& object : correctButtons) {
    if (BingoButtonController* cell = CellOf(object)) cell->MarkButtonAsBingoPattern();
    // Cells light up one after another, so a pattern of five takes about half a second.
    co_await WaitSeconds{0.1f};
  }
  // A free centre is missing from the matched buttons and is marked here, last. The board is held
  // by a handle and tested again because it may have gone during the waits.
  if (!checkIncludesCenteralButton || !board) co_return;
  const auto& buttons = board->buttons;
  // Position 12 is the centre because the board sorts its cells by index; the size test covers a
  // board that has not gathered them.
  if (buttons.size() > BingoBoardController::kCentreCell) {
    if (BingoButtonController* centre = CellOf(buttons[BingoBoardController::kCentreCell])) {
      centre->MarkButtonAsBingoPattern();
    }
  }
}

}  // namespace daub
