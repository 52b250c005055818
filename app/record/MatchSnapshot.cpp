#include "app/record/MatchSnapshot.h"

#include <fmt/format.h>

#include "engine/SceneObject.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"

namespace daub {
namespace {

const char* CallbackName(PlatformShowResult r) {
  switch (r) {
    case PlatformShowResult::Success:
      return "Success";
    case PlatformShowResult::None:
      return "None";
    case PlatformShowResult::Failure:
      return "Failure";
  }
  return "Unknown";
}

nlohmann::json Score() {
  return {
      {"total", ScoreManager::GetTotalScore()},
      {"gameScore", ScoreManager::gameScore},
      {"numberOfCorrectNormalDaubs", ScoreManager::numberOfCorrectNormalDaubs},
      {"numberOfCorrectFastDaubs", ScoreManager::numberOfCorrectFastDaubs},
      {"numberOfCorrectPerfectDaubs", ScoreManager::numberOfCorrectPerfectDaubs},
      {"speedyDaubsScore", ScoreManager::speedyDaubsScore},
      {"foundBingoPatterns", ScoreManager::foundBingoPatterns},
      {"foundMultipleBingoPatternsAtOnce", ScoreManager::foundMultipleBingoPatternsAtOnce},
      {"noOfBonusBoosters", ScoreManager::noOfBonusBoosters},
      {"bonusBoosterScore", ScoreManager::bonusBoosterScore},
      {"noOfDaubPenalties", ScoreManager::noOfDaubPenalties},
      {"noOfIncorrectBingoChecks", ScoreManager::noOfIncorrectBingoChecks},
      {"noOfBlackouts", ScoreManager::noOfBlackouts},
  };
}

nlohmann::json Match() {
  nlohmann::json m = {
      {"gameMode", GameManager::gameMode},
      {"activeBoardID", GameManager::activeBoardID},
      {"gameIsStarted", GameManager::gameIsStarted},
      {"gameIsFinished", GameManager::gameIsFinished},
      {"gameIsPaused", GameManager::gameIsPaused},
      {"pauseTimerOnTopBall", GameManager::pauseTimerOnTopBall},
      {"extraTime", static_cast<double>(GameManager::extraTime)},
      {"totalDecisionTime", static_cast<double>(GameManager::totalDecisionTime)},
      {"actualStartTime", static_cast<double>(GameManager::actualStartTime)},
  };
  if (const GameManager* gm = GameManager::instance) {
    m["remainingTime"] = static_cast<double>(gm->remainingTime);
    m["callback"] = CallbackName(gm->callback);
    m["isClickSubmitScoreBtn"] = gm->isClickSubmitScoreBtn;
    m["isZGame"] = gm->isZGame;
    m["adConditionMathced"] = gm->adConditionMathced;
  }
  return m;
}

nlohmann::json Boards() {
  nlohmann::json boards = nlohmann::json::array();
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return boards;
  for (const Handle<SceneObject>& object : gm->availableBingoBoards) {
    const SceneObject* o = object.Get();
    const auto* board = o != nullptr ? o->GetComponent<BingoBoardController>() : nullptr;
    if (board == nullptr) {
      boards.push_back(nullptr);
      continue;
    }
    nlohmann::json daubs = nlohmann::json::array();
    for (const Handle<SceneObject>& cell : board->correctlyPressedButtons) {
      const auto* button = cell ? cell->GetComponent<BingoButtonController>() : nullptr;
      daubs.push_back(button != nullptr ? button->CellIndex() : -1);
    }
    boards.push_back({
        {"boardID", board->boardID},
        {"shown", o->ActiveSelf()},
        {"numbers", board->CellNumbers()},
        {"correctlyPressed", std::move(daubs)},
        {"freeNumbers", board->AllFreeNumbers()},
        {"savedFoundBingoPatterns", board->savedFoundBingoPatterns},
    });
  }
  return boards;
}

nlohmann::json Boosters() {
  nlohmann::json b = {
      {"boosterBallFillAmount", static_cast<double>(BoosterController::boosterBallFillAmount)},
      {"isDoubleScoreEnabled", BoosterController::isDoubleScoreEnabled},
      {"isDaubAnywhereEnabled", BoosterController::isDaubAnywhereEnabled},
      {"isExtraBallEnabled", BoosterController::isExtraBallEnabled},
      {"isDaubNowEnabled", BoosterController::isDaubNowEnabled},
  };
  if (const BoosterController* c = BoosterController::instance) {
    b["readyToUseBoosterIDs"] = c->readyToUseBoosterIDs;
    b["freeToSelectBoosterIDs"] = c->freeToSelectBoosterIDs;
  }
  return b;
}

}  // namespace

nlohmann::json MatchSnapshot::Take() {
  return {
      {"score", Score()},
      {"match", Match()},
      {"balls",
       {{"spawnedNumbers", BingoNumberGenerator::spawnedNumbers},
        {"ballSpawnerCounter", BingoNumberGenerator::ballSpawnerCounter}}},
      {"boards", Boards()},
      {"boosters", Boosters()},
  };
}

std::vector<std::string> MatchSnapshot::Differences(const nlohmann::json& expected,
                                                    const nlohmann::json& actual) {
  std::vector<std::string> out;
  if (!expected.is_object() || !actual.is_object()) {
    if (expected != actual) out.emplace_back("(whole state)");
    return out;
  }
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [k, v] : expected.items()) keys[k] = true;
  for (const auto& [k, v] : actual.items()) keys[k] = true;
  for (const auto& [key, unused] : keys.items()) {
    const bool inExpected = expected.contains(key);
    const bool inActual = actual.contains(key);
    if (!inExpected || !inActual) {
      out.push_back(key);
      continue;
    }
    const nlohmann::json& e = expected.at(key);
    const nlohmann::json& a = actual.at(key);
    if (e == a) continue;
    if (e.is_object() && a.is_object()) {
      for (const std::string& inner : Differences(e, a)) out.push_back(key + "." + inner);
    } else {
      out.push_back(key);
    }
  }
  return out;
}

}  // namespace daub
