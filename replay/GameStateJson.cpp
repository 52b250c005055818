#include "replay/GameStateJson.h"

#include <algorithm>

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

nlohmann::json GameStateJson::Score(const MatchReadModel::Ledger& l) const {
  return {
      {"total", l.total},
      {"gameScore", l.gameScore},
      {"numberOfCorrectNormalDaubs", l.numberOfCorrectNormalDaubs},
      {"numberOfCorrectFastDaubs", l.numberOfCorrectFastDaubs},
      {"numberOfCorrectPerfectDaubs", l.numberOfCorrectPerfectDaubs},
      {"speedyDaubsScore", l.speedyDaubsScore},
      {"foundBingoPatterns", l.foundBingoPatterns},
      {"foundMultipleBingoPatternsAtOnce", l.foundMultipleBingoPatternsAtOnce},
      {"noOfBonusBoosters", l.noOfBonusBoosters},
      {"bonusBoosterScore", l.bonusBoosterScore},
      {"noOfDaubPenalties", l.noOfDaubPenalties},
      {"noOfIncorrectBingoChecks", l.noOfIncorrectBingoChecks},
      {"noOfBlackouts", l.noOfBlackouts},
  };
}

nlohmann::json GameStateJson::Score() const {
  using S = ScoreManager;
  MatchReadModel::Ledger l;
  l.total = S::GetTotalScore();
  l.gameScore = S::gameScore;
  l.numberOfCorrectNormalDaubs = S::numberOfCorrectNormalDaubs;
  l.numberOfCorrectFastDaubs = S::numberOfCorrectFastDaubs;
  l.numberOfCorrectPerfectDaubs = S::numberOfCorrectPerfectDaubs;
  l.speedyDaubsScore = S::speedyDaubsScore;
  l.foundBingoPatterns = S::foundBingoPatterns;
  l.foundMultipleBingoPatternsAtOnce = S::foundMultipleBingoPatternsAtOnce;
  l.noOfBonusBoosters = S::noOfBonusBoosters;
  l.bonusBoosterScore = S::bonusBoosterScore;
  l.noOfDaubPenalties = S::noOfDaubPenalties;
  l.noOfIncorrectBingoChecks = S::noOfIncorrectBingoChecks;
  l.noOfBlackouts = S::noOfBlackouts;
  return Score(l);
}

nlohmann::json GameStateJson::Match(const MatchReadModel::Match& m) const {
  nlohmann::json match = {
      {"gameMode", m.gameMode},
      {"activeBoardID", m.activeBoardID},
      {"gameIsStarted", m.gameIsStarted},
      {"gameIsFinished", m.gameIsFinished},
      {"gameIsPaused", m.gameIsPaused},
      {"pauseTimerOnTopBall", m.pauseTimerOnTopBall},
      {"extraTime", writeFloat_(m.extraTime)},
      {"totalDecisionTime", writeFloat_(m.totalDecisionTime)},
      {"actualStartTime", writeFloat_(m.actualStartTime)},
  };
  if (m.present) {
    match["remainingTime"] = writeFloat_(m.remainingTime);
    match["callback"] = PlatformShowResultName(m.callback);
    match["isClickSubmitScoreBtn"] = m.isClickSubmitScoreBtn;
    match["isZGame"] = m.isZGame;
    match["adConditionMathced"] = m.adConditionMathced;
  }
  return match;
}

nlohmann::json GameStateJson::Match() const {
  MatchReadModel::Match m;
  m.gameMode = GameManager::gameMode;
  m.activeBoardID = GameManager::activeBoardID;
  m.gameIsStarted = GameManager::gameIsStarted;
  m.gameIsFinished = GameManager::gameIsFinished;
  m.gameIsPaused = GameManager::gameIsPaused;
  m.pauseTimerOnTopBall = GameManager::pauseTimerOnTopBall;
  m.extraTime = GameManager::extraTime;
  m.totalDecisionTime = GameManager::totalDecisionTime;
  m.actualStartTime = GameManager::actualStartTime;
  if (const GameManager* gm = GameManager::instance) {
    m.present = true;
    m.remainingTime = gm->remainingTime;
    m.callback = gm->callback;
    m.isClickSubmitScoreBtn = gm->isClickSubmitScoreBtn;
    m.isZGame = gm->isZGame;
    m.adConditionMathced = gm->adConditionMathced;
  }
  return Match(m);
}

nlohmann::json GameStateJson::Balls(const MatchReadModel::Balls& b) const {
  return {{"spawnedNumbers", b.called}, {"ballSpawnerCounter", b.ballSpawnerCounter}};
}

nlohmann::json GameStateJson::Balls() const {
  MatchReadModel::Balls b;
  b.called = BingoNumberGenerator::spawnedNumbers;
  b.ballSpawnerCounter = BingoNumberGenerator::ballSpawnerCounter;
  return Balls(b);
}

nlohmann::json GameStateJson::Board(const MatchReadModel::Board& board) const {
  return {{"boardID", board.boardID},
          {"numbers", board.numbers},
          {"correctlyPressed", board.daubs},
          {"savedFoundBingoPatterns", board.patternsCounted}};
}

nlohmann::json GameStateJson::Board(const BingoBoardController& board) const {
  MatchReadModel::Board b;
  for (const Handle<SceneObject>& cell : board.correctlyPressedButtons) {
    const auto* button = cell ? cell->GetComponent<BingoButtonController>() : nullptr;
    b.daubs.push_back(button != nullptr ? button->CellIndex() : -1);
  }
  const std::vector<int> numbers = board.CellNumbers();
  std::copy_n(numbers.begin(), std::min(numbers.size(), b.numbers.size()), b.numbers.begin());
  b.boardID = board.boardID;
  b.patternsCounted = board.savedFoundBingoPatterns;
  return Board(b);
}

nlohmann::json GameStateJson::Boosters(const MatchReadModel::Boosters& b) const {
  nlohmann::json boosters = {
      {"boosterBallFillAmount", writeFloat_(b.boosterBallFillAmount)},
      {"isDoubleScoreEnabled", b.isDoubleScoreEnabled},
      {"isDaubAnywhereEnabled", b.isDaubAnywhereEnabled},
      {"isExtraBallEnabled", b.isExtraBallEnabled},
      {"isDaubNowEnabled", b.isDaubNowEnabled},
  };
  if (b.present) {
    boosters["readyToUseBoosterIDs"] = b.readyToUseBoosterIDs;
    boosters["freeToSelectBoosterIDs"] = b.freeToSelectBoosterIDs;
  }
  return boosters;
}

nlohmann::json GameStateJson::Boosters() const {
  MatchReadModel::Boosters b;
  b.boosterBallFillAmount = BoosterController::boosterBallFillAmount;
  b.isDoubleScoreEnabled = BoosterController::isDoubleScoreEnabled;
  b.isDaubAnywhereEnabled = static_cast<bool>(BoosterController::isDaubAnywhereEnabled);
  b.isExtraBallEnabled = static_cast<bool>(BoosterController::isExtraBallEnabled);
  b.isDaubNowEnabled = static_cast<bool>(BoosterController::isDaubNowEnabled);
  if (const BoosterController* c = BoosterController::instance) {
    b.present = true;
    b.readyToUseBoosterIDs = c->readyToUseBoosterIDs;
    b.freeToSelectBoosterIDs = c->freeToSelectBoosterIDs;
  }
  return Boosters(b);
}

}  // namespace daub
