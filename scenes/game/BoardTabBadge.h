// A board out of view still asks for the player: its tab wears a badge with the newest number
// when that board holds it undaubed, or "BINGO" when a pattern there waits to be called.
#pragma once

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
  const std::string& CachedMessageFor(const BingoBoardController& board);

  std::vector<Handle<BingoButtonController>> cellControllers_;  // by cell, while they live
  Inputs seen_;
  Inputs reading_;
  bool seenAny_ = false;
  std::string message_;
};

}  // namespace daub
