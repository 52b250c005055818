// The "score" state section: the running score, the ledger and the game-over breakdown.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

nlohmann::json Shown(const Handle<Text>& text) {
  return text ? nlohmann::json(text->Content()) : nlohmann::json();
}

// The panel's texts by field name, as the player reads them.
nlohmann::json Breakdown(const MatchReadModel::Screen& screen) {
  if (!screen.hasGameover) return nullptr;
  const MatchReadModel::Screen::Gameover& p = screen.gameover;
  return {{"themeNameUI", Shown(p.themeNameUI)},
          {"noOfCorrectDaubtsUI", Shown(p.noOfCorrectDaubtsUI)},
          {"noOfCorrectDaubtsScoreUI", Shown(p.noOfCorrectDaubtsScoreUI)},
          {"noOfSpeedBonusUI", Shown(p.noOfSpeedBonusUI)},
          {"noOfSpeedBonusScoreUI", Shown(p.noOfSpeedBonusScoreUI)},
          {"noOfFoundBingoPatternsUI", Shown(p.noOfFoundBingoPatternsUI)},
          {"noOfFoundBingoPatternsScoreUI", Shown(p.noOfFoundBingoPatternsScoreUI)},
          {"noOfMultipleBingosUI", Shown(p.noOfMultipleBingosUI)},
          {"noOfMultipleBingosScoreUI", Shown(p.noOfMultipleBingosScoreUI)},
          {"noBonusBoosterUI", Shown(p.noBonusBoosterUI)},
          {"bonusBoosterScoreUI", Shown(p.bonusBoosterScoreUI)},
          {"noOfPenaltiesUI", Shown(p.noOfPenaltiesUI)},
          {"noOfPenaltiesScoreUI", Shown(p.noOfPenaltiesScoreUI)},
          {"noOfBlackoutUI", Shown(p.noOfBlackoutUI)},
          {"noOfBlackoutScoreUI", Shown(p.noOfBlackoutScoreUI)},
          {"totalScoreUI", Shown(p.totalScoreUI)},
          {"scoreGapUI", Shown(p.scoreGapUI)}};
}

}  // namespace

nlohmann::json ScoreStateSection(Engine&) {
  const MatchReadModel* model = MatchReadModel::Current();
  if (model == nullptr || !model->ledger.present) return nullptr;
  nlohmann::json score = GameStateJson(DriveJson::Number).Score(model->ledger);
  score["scoreText"] = Shown(model->screen.score);
  score["totalScore"] = model->ledger.totalScore;
  score["breakdown"] = Breakdown(model->screen);
  return score;
}

}  // namespace daub
