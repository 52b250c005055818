// The "boards" state section: one entry per board object, shown or not.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

// A cell's look as drawn: its picture and its button.
const char* LookOf(const Image* image, const Button* button, const std::string& patternSprite) {
  if (image != nullptr && image->Sprite() == patternSprite) return "pattern";
  if (button != nullptr && !button->Interactable()) return "daubed";
  return "open";
}

nlohmann::json Cells(const MatchReadModel::Board& board, const std::string& patternSprite) {
  nlohmann::json cells = nlohmann::json::array();
  if (!board.cellsFound) return cells;
  for (const Handle<SceneObject>& handle : board.cells) {
    const SceneObject* cell = handle.Get();
    if (cell == nullptr) continue;
    const auto* button = cell->GetComponent<Button>();
    cells.push_back({{"look", LookOf(cell->GetComponent<Image>(), button, patternSprite)},
                     {"interactable", button != nullptr && button->Interactable()},
                     {"enabled", button != nullptr && button->Enabled()}});
  }
  return cells;
}

// The free numbers by column, from the model's list of them B to O.
nlohmann::json FreeNumbers(const MatchReadModel::Board& board) {
  const char* letters[] = {"B", "I", "N", "G", "O"};
  nlohmann::json free = nlohmann::json::object();
  auto from = board.freeNumbers.begin();
  for (std::size_t c = 0; c < board.freeColumnSizes.size(); ++c) {
    const auto to = from + board.freeColumnSizes[c];
    free[letters[c]] = std::vector<int>(from, to);
    from = to;
  }
  return free;
}

nlohmann::json Board(const MatchReadModel::Board& board, const std::string& patternSprite) {
  const SceneObject& object = *board.object.Get();
  nlohmann::json entry = GameStateJson(DriveJson::Number).Board(board);
  entry["shown"] = board.shown;
  entry["x"] = DriveJson::Number(object.GetRect().anchoredPosition.x);
  entry["y"] = DriveJson::Number(object.GetRect().anchoredPosition.y);
  entry["cells"] = Cells(board, patternSprite);
  entry["freeNumbers"] = FreeNumbers(board);
  return entry;
}

}  // namespace

nlohmann::json BoardsStateSection(Engine&) {
  const MatchReadModel* model = MatchReadModel::Current();
  if (model == nullptr || !model->match.present) return nullptr;
  nlohmann::json boards = nlohmann::json::array();
  for (const MatchReadModel::Board& board : model->boards) {
    if (board.present) boards.push_back(Board(board, model->panels.patternSprite));
  }
  return boards;
}

}  // namespace daub
