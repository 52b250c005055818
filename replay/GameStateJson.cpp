#include "replay/GameStateJson.h"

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

nlohmann::json GameStateJson::Balls(const MatchReadModel::Balls& b) const {
  return {{"spawnedNumbers", b.called}, {"ballSpawnerCounter", b.ballSpawnerCounter}};
}

nlohmann::json GameStateJson::Board(const MatchReadModel::Board& board) const {
  return {{"boardID", board.boardID},
          {"numbers", board.numbers},
          {"correctlyPressed", board.daubs},
          {"savedFoundBingoPatterns", board.patternsCounted}};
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

}  // namespace daub
