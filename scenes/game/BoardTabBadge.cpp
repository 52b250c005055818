#include "scenes/game/BoardTabBadge.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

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

// Cells daubed on the board, the centre always among them, from the board's cells and its
// daubed cells as their handles resolve: each compared as a pointer, not resolved again per cell.
class DaubedCells {
 public:
  DaubedCells(const std::vector<const SceneObject*>& cells, const std::vector<const SceneObject*>& pressed)
      : daubed_(cells.size(), false) {
    for (const SceneObject* p : pressed) {
      if (p == nullptr) continue;
      for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == p) daubed_[i] = true;
      }
    }
  }
  bool Has(int cell) const {
    return cell == BingoBoardController::kCentreCell ||
           (cell >= 0 && static_cast<std::size_t>(cell) < daubed_.size() &&
            daubed_[static_cast<std::size_t>(cell)]);
  }

 private:
  std::vector<bool> daubed_;
};

int CompletePatterns(const DaubedCells& daubed) {
  int count = 0;
  for (const auto& pattern : BingoConditionChecker::Patterns()) {
    if (std::all_of(pattern.cells.begin(), pattern.cells.end(), [&](int c) { return daubed.Has(c); }))
      ++count;
  }
  return count;
}

}  // namespace

std::string BoardTabBadge::MessageFor(const BingoBoardController& board) {
  std::vector<const SceneObject*> cells;
  for (const Handle<SceneObject>& cell : board.buttons) cells.push_back(cell.Get());
  std::vector<const SceneObject*> daubed;
  for (const Handle<SceneObject>& button : board.correctlyPressedButtons) daubed.push_back(button.Get());
  return MessageFor(board, cells, daubed, board.CellNumbers());
}

std::string BoardTabBadge::MessageFor(const BingoBoardController& board,
                                      const std::vector<const SceneObject*>& cells,
                                      const std::vector<const SceneObject*>& pressed,
                                      const std::vector<int>& numbers) {
  const DaubedCells daubed(cells, pressed);
  if (CompletePatterns(daubed) > board.savedFoundBingoPatterns) return "BINGO";
  if (BingoNumberGenerator::spawnedNumbers.empty()) return "";
  const int newest = BingoNumberGenerator::spawnedNumbers.back();
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] == newest && !daubed.Has(static_cast<int>(i))) return std::to_string(newest);
  }
  return "";
}

void BoardTabBadge::ReadInputs(const BingoBoardController& board, Inputs& out) {
  out.board = &board;
  if (!ResolvedStillHolds(board)) Resolve(board);
  out.cells = resolved_.cells;
  out.numbers.assign(BingoBoardController::kCellCount, 0);
  const std::size_t n = std::min(resolved_.numberSources.size(), out.numbers.size());
  for (std::size_t i = 0; i < n; ++i) out.numbers[i] = *resolved_.numberSources[i];
  out.daubed = resolved_.daubed;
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

namespace {
// Handles are two plain numbers, equal exactly when their bytes are.
bool SameHandles(const std::vector<Handle<SceneObject>>& a, const std::vector<Handle<SceneObject>>& b) {
  static_assert(std::is_trivially_copyable_v<Handle<SceneObject>> &&
                sizeof(Handle<SceneObject>) == 2 * sizeof(std::uint32_t));
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}
}  // namespace

bool BoardTabBadge::ResolvedStillHolds(const BingoBoardController& board) const {
  return resolved_.complete && resolved_.board == &board && resolved_.untracks == Tracked::UntrackCount() &&
         SameHandles(resolved_.cellHandles, board.buttons) &&
         SameHandles(resolved_.daubedHandles, board.correctlyPressedButtons);
}

bool BoardTabBadge::ReadsAsSeen(const BingoBoardController& board) const {
  const bool anyNumber = !BingoNumberGenerator::spawnedNumbers.empty();
  if (seen_.calledPatterns != board.savedFoundBingoPatterns || seen_.anyNumber != anyNumber ||
      seen_.newest != (anyNumber ? BingoNumberGenerator::spawnedNumbers.back() : 0))
    return false;
  const std::size_t n = std::min(resolved_.numberSources.size(), seen_.numbers.size());
  const int* const* sources = resolved_.numberSources.data();
  const int* seen = seen_.numbers.data();
  // Asked every frame of the hidden board and nearly always true: every number is read, five at a
  // time without a branch between them, instead of one compare and branch per cell.
  unsigned differs = 0;
  std::size_t i = 0;
  for (; i + 5 <= n; i += 5) {
    differs |= static_cast<unsigned>(*sources[i] ^ seen[i]) |
               static_cast<unsigned>(*sources[i + 1] ^ seen[i + 1]) |
               static_cast<unsigned>(*sources[i + 2] ^ seen[i + 2]) |
               static_cast<unsigned>(*sources[i + 3] ^ seen[i + 3]) |
               static_cast<unsigned>(*sources[i + 4] ^ seen[i + 4]);
  }
  for (; i < n; ++i) differs |= static_cast<unsigned>(*sources[i] ^ seen[i]);
  return differs == 0;
}

void BoardTabBadge::Resolve(const BingoBoardController& board) {
  Resolved& r = resolved_;
  r.board = &board;
  r.untracks = Tracked::UntrackCount();
  r.cellHandles = board.buttons;
  r.daubedHandles = board.correctlyPressedButtons;
  ReadCells(board, r.cells, r.numbers);
  r.complete = true;
  static const int kNoNumber = 0;
  r.numberSources.assign(r.cells.size(), &kNoNumber);
  for (std::size_t i = 0; i < r.cells.size() && i < cellControllers_.size(); ++i) {
    if (r.cells[i] == nullptr) continue;
    if (const BingoButtonController* controller = cellControllers_[i].Get()) {
      r.numberSources[i] = &controller->numberValue;
    } else {
      r.complete = false;
    }
  }
  // A cell past the numbered ones has no controller looked up for it; look again every frame.
  if (r.cells.size() > cellControllers_.size()) r.complete = false;
  r.daubed.clear();
  for (const Handle<SceneObject>& button : board.correctlyPressedButtons) r.daubed.push_back(button.Get());
}

bool BoardTabBadge::ResolvesAsBefore(const BingoBoardController& board) const {
  const Resolved& r = resolved_;
  if (!r.complete || r.board != &board || r.cells.size() != board.buttons.size() ||
      r.daubed.size() != board.correctlyPressedButtons.size() || !SameHandles(r.cellHandles, board.buttons) ||
      !SameHandles(r.daubedHandles, board.correctlyPressedButtons))
    return false;
  for (std::size_t i = 0; i < r.cells.size(); ++i) {
    const SceneObject* cell = board.buttons[i].Get();
    if (cell != r.cells[i]) return false;
    if (cell == nullptr) continue;
    // The controller Resolve would read: the one kept, while it lives on this cell.
    const BingoButtonController* controller =
        i < cellControllers_.size() ? cellControllers_[i].Get() : nullptr;
    if (controller == nullptr || &controller->Object() != cell ||
        r.numberSources[i] != &controller->numberValue)
      return false;
  }
  for (std::size_t j = 0; j < r.daubed.size(); ++j) {
    if (board.correctlyPressedButtons[j].Get() != r.daubed[j]) return false;
  }
  return true;
}

const std::string& BoardTabBadge::CachedMessageFor(const BingoBoardController& board) {
  // Objects elsewhere (a floating text, a ball) come and go all match: when every handle the badge
  // reads still resolves as before, what it resolved holds again without resolving it anew.
  if (seenAny_ && resolved_.untracks != Tracked::UntrackCount() && ResolvesAsBefore(board))
    resolved_.untracks = Tracked::UntrackCount();
  // Resolved as when the inputs were last read, and every value read through them the same: the
  // inputs are what was seen, without copying them to compare.
  if (seenAny_ && ResolvedStillHolds(board) && ReadsAsSeen(board)) return message_;
  return ReadAgain(board);
}

const std::string& BoardTabBadge::ReadAgain(const BingoBoardController& board) {
  ReadInputs(board, reading_);
  if (!seenAny_ || !(reading_ == seen_)) {
    seenAny_ = true;
    std::swap(seen_, reading_);
    message_ = MessageFor(board, seen_.cells, seen_.daubed, seen_.numbers);  // as CellNumbers gives them
    messageIsBingo_ = message_ == "BINGO";
  }
  return message_;
}

void BoardTabBadge::Update() {
  SceneObject* shown = badge.Get();
  const BingoBoardController* b = board.Get();
  if (shown == nullptr || b == nullptr) return;
  const bool outOfView = GameManager::gameMode == 2 && GameManager::activeBoardID != boardID;
  // The board in view has nothing to say; neither has one out of view with an empty message.
  const std::string* message = outOfView ? &CachedMessageFor(*b) : nullptr;
  if (message == nullptr || message->empty()) {
    if (shown->ActiveSelf()) shown->SetActive(false);
    return;
  }
  if (!shown->ActiveSelf()) shown->SetActive(true);
  if (Text* t = badgeText.Get(); t != nullptr && t->Content() != *message) t->SetContent(*message);
  if (Image* image = badgeImage.Get()) image->SetColor(messageIsBingo_ ? kBingoColor : kNumberColor);
}

}  // namespace daub
