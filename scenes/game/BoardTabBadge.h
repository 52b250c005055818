// A board out of view still asks for the player: its tab wears a badge with the newest number
// when that board holds it undaubed, or "BINGO" when a pattern there waits to be called. It reads
// the match's read model, which counts the board's complete patterns once for every reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/view/MatchReadModel.h"

namespace daub {

class BingoBoardController;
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
  // What the badge says for a board out of view: "BINGO", the newest number, or nothing.
  static std::string MessageFor(const MatchReadModel& model, const MatchReadModel::Board& board);

 private:
  const MatchReadModel::Board* ModelBoard(const MatchReadModel& model) const;
  // The message is worked out again only when what it follows changed: most frames none of it does.
  struct Inputs {
    std::uint32_t daubed = 0;
    bool ready = false;
    int newest = 0;
    std::array<int, MatchReadModel::kCells> numbers{};
    bool operator==(const Inputs&) const = default;
  };
  Inputs seen_;
  bool seenAny_ = false;
  std::string message_;
};

}  // namespace daub
