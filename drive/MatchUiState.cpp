// The match's keys of the "ui" state section.
#include "drive/MatchDriveSupport.h"
#include "game/view/MatchReadModel.h"

namespace daub {

nlohmann::json MatchUiKeys(Engine&) {
  const MatchReadModel* model = MatchReadModel::Current();
  if (model == nullptr || !model->match.present) return nullptr;
  const MatchReadModel::Panels& p = model->panels;
  return {{"bingoButtonSprite", p.hasBingoButton ? nlohmann::json(p.bingoButtonStatus) : nlohmann::json()},
          {"introShown", p.intro},
          {"countdownShown", p.countdown},
          {"gameoverShown", p.gameOver},
          {"gridShown", p.grid}};
}

}  // namespace daub
