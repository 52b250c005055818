#include "game/boards/BingoConditionChecker.h"

#include <string>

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

// The cell a daubed button is, by its name ("Button_7" -> 7), or -1: worked out once per button
// and check, not once per button and pattern cell.
int CellNamed(const std::string& name) {
  static const std::array<std::string, BingoBoardController::kCellCount> names = [] {
    std::array<std::string, BingoBoardController::kCellCount> all;
    for (int i = 0; i < BingoBoardController::kCellCount; ++i)
      all[static_cast<std::size_t>(i)] = "Button_" + std::to_string(i);
    return all;
  }();
  for (int i = 0; i < BingoBoardController::kCellCount; ++i) {
    if (names[static_cast<std::size_t>(i)] == name) return i;
  }
  return -1;
}

BingoButtonController* CellOf(const Handle<SceneObject>& object) {
  return object ? object->GetComponent<BingoButtonController>() : nullptr;
}

}  // namespace

const std::array<BingoConditionChecker::Pattern, BingoConditionChecker::kPatternCount>&
BingoConditionChecker::Patterns() {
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

void BingoConditionChecker::Awake() { instance = this; }

void BingoConditionChecker::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::vector<bool> BingoConditionChecker::CheckBoardForBingoCondition(
    const std::vector<Handle<SceneObject>>& daubedButtons, bool applyResultToBoard) {
  if (applyResultToBoard)
    Log::Info("<b>Checking Bingo for Board #" + std::to_string(GameManager::activeBoardID) + "</b>");
  if (daubedButtons.empty()) {
    Log::Info("DaubedButtons array is empty. Nothing to check. Exit.");
    return std::vector<bool>(kPatternCount, false);
  }
  std::vector<int> daubedCells;
  daubedCells.reserve(daubedButtons.size());
  for (const Handle<SceneObject>& daubed : daubedButtons)
    daubedCells.push_back(daubed ? CellNamed(daubed->Name()) : -1);
  std::vector<bool> results;
  for (const Pattern& pattern : Patterns()) {
    std::vector<Handle<SceneObject>> matched;
    for (std::size_t i = 0; i < daubedButtons.size(); ++i) {
      if (daubedCells[i] < 0) continue;
      for (int cell : pattern.cells) {
        if (cell == daubedCells[i]) matched.push_back(daubedButtons[i]);
      }
    }
    const int credit = pattern.throughCentre && !Config::isMiddleButtonPlayable ? 1 : 0;
    const int required = pattern.cells.size() == 25 ? 25 : 5;
    const bool complete = static_cast<int>(matched.size()) + credit == required;
    results.push_back(complete);
    if (complete && applyResultToBoard) ApplyFinalResultToBoard(matched, pattern.throughCentre);
  }
  return results;
}

void BingoConditionChecker::ApplyFinalResultToBoard(std::vector<Handle<SceneObject>> correctButtons,
                                                    bool checkIncludesCenteralButton) {
  StartRoutine(ApplyFinalResultToBoardCo(std::move(correctButtons), checkIncludesCenteralButton));
}

Routine BingoConditionChecker::ApplyFinalResultToBoardCo(std::vector<Handle<SceneObject>> correctButtons,
                                                         bool checkIncludesCenteralButton) {
  // The board the pattern was found on, taken before any wait.
  Handle<BingoBoardController> board;
  if (!correctButtons.empty()) {
    if (BingoButtonController* first = CellOf(correctButtons.front())) board = first->Board();
  }
  for (const Handle<SceneObject>& object : correctButtons) {
    if (BingoButtonController* cell = CellOf(object)) cell->MarkButtonAsBingoPattern();
    co_await WaitSeconds{0.1f};
  }
  if (!checkIncludesCenteralButton || !board) co_return;
  const auto& buttons = board->buttons;
  if (buttons.size() > BingoBoardController::kCentreCell) {
    if (BingoButtonController* centre = CellOf(buttons[BingoBoardController::kCentreCell])) {
      centre->MarkButtonAsBingoPattern();
    }
  }
}

}  // namespace daub
