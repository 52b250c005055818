// The "match" state section: the shared match state, the clock and the submission.
#include "app/drive/DriveJson.h"
#include "app/drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/match/GameManager.h"

namespace daub {

nlohmann::json MatchStateSection(Engine&) {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return nullptr;
  nlohmann::json fired = nlohmann::json::array();
  for (bool f : gm->firedTimerPopups) fired.push_back(f);
  return {{"gameMode", GameManager::gameMode},
          {"activeBoardID", GameManager::activeBoardID},
          {"gameIsStarted", GameManager::gameIsStarted},
          {"gameIsFinished", GameManager::gameIsFinished},
          {"gameIsPaused", GameManager::gameIsPaused},
          {"pauseTimerOnTopBall", GameManager::pauseTimerOnTopBall},
          {"extraTime", DriveJson::Number(GameManager::extraTime)},
          {"totalDecisionTime", DriveJson::Number(GameManager::totalDecisionTime)},
          {"actualStartTime", DriveJson::Number(GameManager::actualStartTime)},
          {"maxTime", gm->maxTime},
          {"remainingTime", DriveJson::Number(gm->remainingTime)},
          {"clockText", gm->gameTimeUI ? nlohmann::json(gm->gameTimeUI->text) : nlohmann::json()},
          {"firedTimerPopups", fired},
          {"isZGame", gm->isZGame},
          {"zGameCounter", gm->zGameCounter},
          {"adConditionMathced", gm->adConditionMathced},
          {"callback", PlatformShowResultName(gm->callback)},
          {"isClickSubmitScoreBtn", gm->isClickSubmitScoreBtn}};
}

}  // namespace daub
