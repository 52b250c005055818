#include "engine/Animator.h"
#include "engine/Engine.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/GameManager.h"
#include "scenes/game/CellDaubMark.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;
using layout::kCellPitch;
using layout::kCellSize;

using layout::kBoardHeight;
using layout::kBoardWidth;
constexpr float kHeaderHeight = layout::kBoardHeaderHeight;
constexpr Color kOpenCell{1, 1, 1, 1};
// The dauber art brings its own translucent ink and check badge.
constexpr Color kDaubMark{1, 1, 1, 1};
constexpr const char* kLetters[] = {"B", "I", "N", "G", "O"};
constexpr float kNumberSize = 66;
// A touch smaller on the blot, so the white digits stay on the ink.
constexpr float kDaubNumberSize = 58;
// A red flash that settles back on the open colour; made once, every cell plays the same.
const SharedClip& WrongClickClip() {
  static const SharedClip shared = [] {
    AnimationClip clip;
    clip.duration = 0.5f;
    const std::vector<AnimationTrack::Key> fade{{0, 1}, {0.1f, 0.45f}, {0.5f, 1}};
    clip.tracks.push_back({AnimationTrack::Property::ColorG, fade});
    clip.tracks.push_back({AnimationTrack::Property::ColorB, fade});
    return SharedClip(std::move(clip));
  }();
  return shared;
}

float CellX(int column) { return (static_cast<float>(column) - 2) * kCellPitch; }
float CellY(int row) { return -kHeaderHeight * 0.5f - (static_cast<float>(row) - 2) * kCellPitch; }

void BuildHeader(Engine& engine, SceneObject& board) {
  SceneObject& header = Stretch(engine, "Header", board);
  for (int c = 0; c < 5; ++c) {
    const float y = kBoardHeight * 0.5f - 12 - kHeaderHeight * 0.5f;
    SceneObject& letter = Centered(engine, std::string("Letter_") + kLetters[c], header, {CellX(c), y},
                                   {kCellSize, kHeaderHeight - 6});
    AddBox(letter, "ui/rounded", kColumnColors[c]);
    Label(engine, "Text", letter, kLetters[c], 54, kWhite, true);
  }
}

// Board / Cells / Row_r / Button_n: the board is three levels above each cell.
void BuildCell(Engine& engine, SceneObject& row, int index) {
  SceneObject& cell =
      Centered(engine, "Button_" + std::to_string(index), row, {CellX(index % 5), 0}, {kCellSize, kCellSize});
  cell.SetTag("BoardButton");
  AddImage(cell, "board/cell", kOpenCell);
  cell.AddComponent<Animator>().states["ButtonWrongClickColorAnim"] = WrongClickClip();
  auto& controller = cell.AddComponent<BingoButtonController>();
  Handle<BingoButtonController> handle(&controller);
  Button& button = AddButton(cell, [handle] {
    if (handle) handle->OnClick();
  });
  // A daub counts from the moment the finger lands; the cells' touch areas tile the board, gaps
  // included, without overlapping.
  button.firesOnPress = true;
  SetTouchSize(cell, {kCellPitch, kCellPitch});
  auto& look = cell.AddComponent<CellDaubMark>();

  // The cell's controller finds its number and its blot as the first two children.
  Text& number = Label(engine, "Number", cell, "", kNumberSize, kInk, true);
  number.Object().SetTag("BoardButtonNumber");
  SceneObject& mark = Centered(engine, "Daub", cell, {0, 0}, {kCellSize - 14, kCellSize - 14});
  mark.SetTag("BoardButtonImage");
  AddImage(mark, "board/daub", kDaubMark, false).SetEnabled(false);
  SceneObject& onBlot = Centered(engine, "DaubNumber", mark, {0, 0}, {kCellSize, kCellSize});
  look.daubNumber = &AddText(onBlot, "", kDaubNumberSize, kWhite, true);
  look.daubNumber->SetEnabled(false);
  Text& onPattern = Label(engine, "PatternNumber", cell, "", kNumberSize, kInk, true);
  onPattern.Object().SetActive(false);
  look.patternNumber = &onPattern;
}

SceneObject& BuildBoard(Engine& engine, SceneObject& area, int boardID) {
  SceneObject& board =
      Centered(engine, "Board_" + std::to_string(boardID), area,
               {1000.0f * static_cast<float>(boardID), layout::kBoardY}, {kBoardWidth, kBoardHeight});
  board.AddComponent<BingoBoardController>().boardID = boardID;
  AddBox(Stretch(engine, "Frame", board), "board/frame", {0.24f, 0.2f, 0.45f, 0.95f});
  BuildHeader(engine, board);
  SceneObject& cells = Stretch(engine, "Cells", board);
  for (int r = 0; r < 5; ++r) {
    SceneObject& row =
        Centered(engine, "Row_" + std::to_string(r), cells, {0, CellY(r)}, {kBoardWidth, kCellSize});
    for (int c = 0; c < 5; ++c) BuildCell(engine, row, 5 * r + c);
  }
  return board;
}

}  // namespace

void BuildBoards(GameSceneRefs& refs, MatchManagers& managers) {
  for (int id = 0; id < 2; ++id) {
    managers.gameManager->availableBingoBoards.emplace_back(&BuildBoard(*refs.engine, *refs.boardArea, id));
  }
}

}  // namespace daub
