// A board out of view still asks for the player: its tab wears a badge with the newest number
// when that board holds it undaubed, or "BINGO" when a pattern there waits to be called.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class BingoBoardController;
class BingoButtonController;
class Image;
class SceneObject;
class Text;

class BoardTabBadge : public Component {
 public:
  int boardID = 0;
  Handle<BingoBoardController> board;
  Handle<SceneObject> badge;  // shown only while there is something to say
  Handle<Image> badgeImage;
  Handle<Text> badgeText;

  void Update() override;
  // What the badge says for `board` out of view: "BINGO", the newest number, or nothing.
  static std::string MessageFor(const BingoBoardController& board);

 private:
  // The same, from the board's cells and daubed cells as their handles resolve and its cell
  // numbers as CellNumbers gives them, all read already.
  static std::string MessageFor(const BingoBoardController& board,
                                const std::vector<const SceneObject*>& cells,
                                const std::vector<const SceneObject*>& pressed,
                                const std::vector<int>& numbers);
  // Everything MessageFor reads: while it is unchanged, so is the message, and most frames of a
  // match change none of it.
  struct Inputs {
    const BingoBoardController* board = nullptr;
    std::vector<const SceneObject*> cells;
    std::vector<const SceneObject*> daubed;
    int calledPatterns = 0;
    bool anyNumber = false;
    int newest = 0;
    std::vector<int> numbers;
    bool operator==(const Inputs&) const = default;
  };
  void ReadInputs(const BingoBoardController& board, Inputs& out);
  // The board's cells, and their numbers as BingoBoardController::CellNumbers gives them, read
  // in one pass through the cells' controllers found once: looking them up on every cell each
  // frame cost more than a two-board match's other work.
  void ReadCells(const BingoBoardController& board, std::vector<const SceneObject*>& cells,
                 std::vector<int>& numbers);
  // What the board's cell and daub handles resolve to, worked out again only when the handles
  // or the handle table's untrack count changed: most frames neither does, and resolving every
  // cell's handles each frame was most of a two-board match's work.
  struct Resolved {
    const BingoBoardController* board = nullptr;
    std::uint64_t untracks = 0;
    bool complete = false;  // every live cell had its controller (none can appear unseen)
    std::vector<Handle<SceneObject>> cellHandles;
    std::vector<Handle<SceneObject>> daubedHandles;
    std::vector<const SceneObject*> cells;
    // By cell: where its number is read, its controller's or a zero where it has none.
    std::vector<const int*> numberSources;
    std::vector<int> numbers;  // what ReadCells gave, kept so that resolving again allocates nothing
    std::vector<const SceneObject*> daubed;
  };
  void Resolve(const BingoBoardController& board);
  // Asked every frame of the hidden board: inline in its one source file.
  [[gnu::always_inline]] inline bool ResolvedStillHolds(const BingoBoardController& board) const;
  // Whether resolving the handles again would give what they resolved to, whatever the untrack
  // count did since.
  bool ResolvesAsBefore(const BingoBoardController& board) const;
  // With the handles resolved as when the inputs were last read: whether reading them again
  // would give what was seen then.
  bool ReadsAsSeen(const BingoBoardController& board) const;
  const std::string& CachedMessageFor(const BingoBoardController& board);
  // The inputs read again and the message worked out from them when they changed: a few times a
  // match, so apart from the every-frame check.
  [[gnu::noinline]] const std::string& ReadAgain(const BingoBoardController& board);

  std::vector<Handle<BingoButtonController>> cellControllers_;  // by cell, while they live
  Resolved resolved_;
  Inputs seen_;
  Inputs reading_;
  bool seenAny_ = false;
  std::string message_;
  bool messageIsBingo_ = false;  // message_ is "BINGO", asked every frame it shows
};

}  // namespace daub
