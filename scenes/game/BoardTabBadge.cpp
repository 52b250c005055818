#include "scenes/game/BoardTabBadge.h"

#include <algorithm>
#include <set>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/match/GameManager.h"

namespace daub {
namespace {

constexpr Color kBingoColor{1.0f, 0.78f, 0.18f, 1};
constexpr Color kNumberColor{0.95f, 0.25f, 0.35f, 1};

// Cells daubed on the board, the centre always among them.
std::set<int> DaubedCells(const BingoBoardController& board) {
  std::set<int> cells{BingoBoardController::kCentreCell};
  for (const Handle<SceneObject>& button : board.correctlyPressedButtons) {
    for (std::size_t i = 0; i < board.buttons.size(); ++i) {
      if (button && board.buttons[i].Get() == button.Get()) cells.insert(static_cast<int>(i));
    }
  }
  return cells;
}

int CompletePatterns(const std::set<int>& daubed) {
  int count = 0;
  for (const auto& pattern : BingoConditionChecker::Patterns()) {
    if (std::all_of(pattern.cells.begin(), pattern.cells.end(), [&](int c) { return daubed.count(c) > 0; }))
      ++count;
  }
  return count;
}

}  // namespace

std::string BoardTabBadge::MessageFor(const BingoBoardController& board) {
  const std::set<int> daubed = DaubedCells(board);
  if (CompletePatterns(daubed) > board.savedFoundBingoPatterns) return "BINGO";
  if (BingoNumberGenerator::spawnedNumbers.empty()) return "";
  const int newest = BingoNumberGenerator::spawnedNumbers.back();
  const std::vector<int> numbers = board.CellNumbers();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] == newest && daubed.count(static_cast<int>(i)) == 0) return std::to_string(newest);
  }
  return "";
}

void BoardTabBadge::ReadInputs(const BingoBoardController& board, Inputs& out) {
  out.board = &board;
  ReadCells(board, out.cells, out.numbers);
  out.daubed.clear();
  for (const Handle<SceneObject>& button : board.correctlyPressedButtons) out.daubed.push_back(button.Get());
  out.calledPatterns = board.savedFoundBingoPatterns;
  out.anyNumber = !BingoNumberGenerator::spawnedNumbers.empty();
  out.newest = out.anyNumber ? BingoNumberGenerator::spawnedNumbers.back() : 0;
}

void BoardTabBadge::ReadCells(const BingoBoardController& board, std::vector<const SceneObject*>& cells,
                              std::vector<int>& numbers) {
  cells.resize(board.buttons.size());
  numbers.assign(BingoBoardController::kCellCount, 0);
  cellControllers_.resize(numbers.size());
  for (std::size_t i = 0; i < board.buttons.size(); ++i) {
    const SceneObject* cell = board.buttons[i].Get();
    cells[i] = cell;
    if (cell == nullptr || i >= numbers.size()) continue;
    // Components are only ever added after the others, so the first controller stays the
    // first while it lives.
    const BingoButtonController* controller = cellControllers_[i].Get();
    if (controller == nullptr || &controller->Object() != cell) {
      BingoButtonController* found = cell->GetComponent<BingoButtonController>();
      cellControllers_[i] = found;
      controller = found;
    }
    if (controller != nullptr) numbers[i] = controller->numberValue;
  }
}

const std::string& BoardTabBadge::CachedMessageFor(const BingoBoardController& board) {
  ReadInputs(board, reading_);
  if (!seenAny_ || !(reading_ == seen_)) {
    seenAny_ = true;
    std::swap(seen_, reading_);
    message_ = MessageFor(board);
  }
  return message_;
}

void BoardTabBadge::Update() {
  SceneObject* shown = badge.Get();
  const BingoBoardController* b = board.Get();
  if (shown == nullptr || b == nullptr) return;
  const bool outOfView = GameManager::gameMode == 2 && GameManager::activeBoardID != boardID;
  const std::string message = outOfView ? CachedMessageFor(*b) : std::string();
  if (message.empty()) {
    if (shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  if (!shown->ActiveSelf()) shown->SetActive(true);
  if (Text* t = badgeText.Get(); t != nullptr && t->text != message) t->text = message;
  if (Image* image = badgeImage.Get()) image->color = message == "BINGO" ? kBingoColor : kNumberColor;
}

}  // namespace daub
