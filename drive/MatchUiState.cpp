// The match's keys of the "ui" state section.
#include "drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/balls/AllNumbersGrid.h"
#include "game/balls/UIController.h"
#include "game/match/GameManager.h"

namespace daub {
namespace {

bool Shown(const Handle<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// The countdown panel stays up after "Go"; it counts as shown until "Go" has faded out.
bool CountdownShown(const GameManager& gm) {
  if (!Shown(gm.countdownPanel) || !gm.Go) return false;
  const auto* go = gm.Go->GetComponent<Text>();
  return go == nullptr || go->GetColor().a > 0;
}

}  // namespace

nlohmann::json MatchUiKeys(Engine&) {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return nullptr;
  const UIController* ui = UIController::instance;
  const AllNumbersGrid* grid = AllNumbersGrid::instance;
  return {{"bingoButtonSprite", ui != nullptr ? nlohmann::json(ui->BingoButtonStatus()) : nlohmann::json()},
          {"introShown", Shown(gm->IntroThemePanel)},
          {"countdownShown", CountdownShown(*gm)},
          {"gameoverShown", Shown(gm->gameoverPanel)},
          {"gridShown", grid != nullptr && grid->IsShown()}};
}

}  // namespace daub
