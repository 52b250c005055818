#include "replay/GameStateJson.h"

#include "game/boards/BingoBoardController.h"

namespace daub {

nlohmann::json GameStateJson::ExactFloat(float value) { return static_cast<double>(value); }

const MatchReadModel& GameStateJson::Open() {
  static const MatchReadModel none;
  const MatchReadModel* model = MatchReadModel::Current();
  return model != nullptr ? *model : none;
}

nlohmann::json GameStateJson::Score(const MatchReadModel& model) const {
  const MatchReadModel::Ledger& l = model.ledger;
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

nlohmann::json GameStateJson::Match(const MatchReadModel& model) const {
  const MatchReadModel::Match& m = model.match;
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
  if (m.managerOpen) {
    match["remainingTime"] = writeFloat_(m.remainingTime);
    match["callback"] = PlatformShowResultName(m.callback);
    match["isClickSubmitScoreBtn"] = m.isClickSubmitScoreBtn;
    match["isZGame"] = m.isZGame;
    match["adConditionMathced"] = m.adConditionMathced;
  }
  return match;
}

nlohmann::json GameStateJson::Balls(const MatchReadModel& model) const {
  return {{"spawnedNumbers", model.balls.called}, {"ballSpawnerCounter", model.balls.ballSpawnerCounter}};
}

nlohmann::json GameStateJson::Board(const MatchReadModel::Board& board) const {
  return {{"boardID", board.boardID},
          {"numbers", board.numbers},
          {"correctlyPressed", board.daubs},
          {"savedFoundBingoPatterns", board.patternsCounted}};
}

nlohmann::json GameStateJson::Board(const BingoBoardController& board) const {
  for (const MatchReadModel::Board& b : Open().boards) {
    if (b.present && b.boardID == board.boardID) return Board(b);
  }
  return Board(MatchReadModel::Board{});
}

nlohmann::json GameStateJson::Boosters(const MatchReadModel& model) const {
  const MatchReadModel::Boosters& b = model.boosters;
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
