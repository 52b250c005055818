// The "boards" state section: one entry per board object, shown or not.
#include <algorithm>

#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/GameManager.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

const char* LookOf(const BingoButtonController& cell) {
  const std::string foundSprite = UIController::instance != nullptr
                                      ? UIController::instance->bingoButtonFoundPatternSprite
                                      : "board/pattern";
  if (cell.buttonImage && cell.buttonImage->Sprite() == foundSprite) return "pattern";
  if (cell.button && !cell.button->Interactable()) return "daubed";
  return "open";
}

nlohmann::json Cells(const BingoBoardController& board) {
  nlohmann::json cells = nlohmann::json::array();
  for (const auto& handle : board.buttons) {
    const auto* cell = handle ? handle->GetComponent<BingoButtonController>() : nullptr;
    if (cell == nullptr) continue;
    cells.push_back({{"look", LookOf(*cell)},
                     {"interactable", cell->button && cell->button->Interactable()},
                     {"enabled", cell->button && cell->button->Enabled()}});
  }
  return cells;
}

nlohmann::json FreeNumbers(const BingoBoardController& board) {
  const char* letters[] = {"B", "I", "N", "G", "O"};
  nlohmann::json free = nlohmann::json::object();
  const auto lists = board.FreeNumberLists();
  for (std::size_t c = 0; c < lists.size(); ++c) {
    free[letters[c]] = lists[c] != nullptr ? nlohmann::json(*lists[c]) : nlohmann::json::array();
  }
  return free;
}

nlohmann::json Board(const SceneObject& object, const BingoBoardController& board) {
  nlohmann::json entry = GameStateJson(DriveJson::Number).Board(board);
  entry["shown"] = object.ActiveInHierarchy();
  entry["x"] = DriveJson::Number(object.GetRect().anchoredPosition.x);
  entry["y"] = DriveJson::Number(object.GetRect().anchoredPosition.y);
  entry["cells"] = Cells(board);
  entry["freeNumbers"] = FreeNumbers(board);
  return entry;
}

}  // namespace

nlohmann::json BoardsStateSection(Engine&) {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return nullptr;
  nlohmann::json boards = nlohmann::json::array();
  for (const auto& handle : gm->availableBingoBoards) {
    const auto* board = handle ? handle->GetComponent<BingoBoardController>() : nullptr;
    if (board != nullptr) boards.push_back(Board(*handle, *board));
  }
  return boards;
}

}  // namespace daub
