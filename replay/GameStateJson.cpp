#include "replay/GameStateJson.h"

#include "engine/SceneObject.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "game/match/PlatformShowResult.h"
#include "game/scoring/ScoreManager.h"

namespace daub {

nlohmann::json GameStateJson::ExactFloat(float value) { return static_cast<double>(value); }

nlohmann::json GameStateJson::Score() const {
  using S = ScoreManager;
  return {
      {"total", S::GetTotalScore()},
      {"gameScore", S::gameScore},
      {"numberOfCorrectNormalDaubs", S::numberOfCorrectNormalDaubs},
      {"numberOfCorrectFastDaubs", S::numberOfCorrectFastDaubs},
      {"numberOfCorrectPerfectDaubs", S::numberOfCorrectPerfectDaubs},
      {"speedyDaubsScore", S::speedyDaubsScore},
      {"foundBingoPatterns", S::foundBingoPatterns},
      {"foundMultipleBingoPatternsAtOnce", S::foundMultipleBingoPatternsAtOnce},
      {"noOfBonusBoosters", S::noOfBonusBoosters},
      {"bonusBoosterScore", S::bonusBoosterScore},
      {"noOfDaubPenalties", S::noOfDaubPenalties},
      {"noOfIncorrectBingoChecks", S::noOfIncorrectBingoChecks},
      {"noOfBlackouts", S::noOfBlackouts},
  };
}

nlohmann::json GameStateJson::Match() const {
  nlohmann::json match = {
      {"gameMode", GameManager::gameMode},
      {"activeBoardID", GameManager::activeBoardID},
      {"gameIsStarted", GameManager::gameIsStarted},
      {"gameIsFinished", GameManager::gameIsFinished.Get()},
      {"gameIsPaused", GameManager::gameIsPaused.Get()},
      {"pauseTimerOnTopBall", GameManager::pauseTimerOnTopBall},
      {"extraTime", writeFloat_(GameManager::extraTime)},
      {"totalDecisionTime", writeFloat_(GameManager::totalDecisionTime)},
      {"actualStartTime", writeFloat_(GameManager::actualStartTime)},
  };
  if (const GameManager* gm = GameManager::instance) {
    match["remainingTime"] = writeFloat_(gm->remainingTime);
    match["callback"] = PlatformShowResultName(gm->callback);
    match["isClickSubmitScoreBtn"] = gm->isClickSubmitScoreBtn;
    match["isZGame"] = gm->isZGame;
    match["adConditionMathced"] = gm->adConditionMathced;
  }
  return match;
}

nlohmann::json GameStateJson::Balls() const {
  return {{"spawnedNumbers", BingoNumberGenerator::spawnedNumbers},
          {"ballSpawnerCounter", BingoNumberGenerator::ballSpawnerCounter}};
}

nlohmann::json GameStateJson::Board(const BingoBoardController& board) const {
  nlohmann::json daubs = nlohmann::json::array();
  for (const Handle<SceneObject>& cell : board.correctlyPressedButtons) {
    const auto* button = cell ? cell->GetComponent<BingoButtonController>() : nullptr;
    daubs.push_back(button != nullptr ? button->CellIndex() : -1);
  }
  return {{"boardID", board.boardID},
          {"numbers", board.CellNumbers()},
          {"correctlyPressed", std::move(daubs)},
          {"savedFoundBingoPatterns", board.savedFoundBingoPatterns}};
}

nlohmann::json GameStateJson::Boosters() const {
  nlohmann::json boosters = {
      {"boosterBallFillAmount", writeFloat_(BoosterController::boosterBallFillAmount)},
      {"isDoubleScoreEnabled", BoosterController::isDoubleScoreEnabled},
      {"isDaubAnywhereEnabled", static_cast<bool>(BoosterController::isDaubAnywhereEnabled)},
      {"isExtraBallEnabled", static_cast<bool>(BoosterController::isExtraBallEnabled)},
      {"isDaubNowEnabled", static_cast<bool>(BoosterController::isDaubNowEnabled)},
  };
  if (const BoosterController* c = BoosterController::instance) {
    boosters["readyToUseBoosterIDs"] = c->readyToUseBoosterIDs;
    boosters["freeToSelectBoosterIDs"] = c->freeToSelectBoosterIDs;
  }
  return boosters;
}

}  // namespace daub
