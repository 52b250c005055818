// The game-balance constants: ball timing, cell looks, daub scores and grades, booster fills,
// limits, durations and weights, bingo scores. Read everywhere, written nowhere (but see below).
#pragma once

#include "engine/Math.h"

namespace daub {

class Config {
 public:
  static constexpr float newestBallScaleIncrease = 1.25f;
  // The spawn period; a top ball's own countdown lasts half of it, the Daub Now panel all of it.
  static constexpr float newBallTimer = 5.0f;
  // False gives every board a free centre. Always false in play; tests flip it to cover the
  // playable-centre rules, so it is the one member that is not a constant.
  static inline bool isMiddleButtonPlayable = false;
  static constexpr Color buttonNormalColor{1, 1, 1, 1};
  static constexpr Color buttonCorrectColor{1, 0.9f, 1, 1};
  static constexpr float minTimerForPerfectDaub = 0.55f;
  static constexpr int perfectDaubScore = 200;
  static constexpr int perfectDaubScoreRemainingTimeMultiplier = 100;
  static constexpr int fastDaubScore = 150;
  static constexpr int fastDaubScoreRemainingTimeMultiplier = 50;
  static constexpr int normalDaubScore = 100;
  static constexpr int penaltyScore = -25;
  static constexpr float perfectDaubBoosterfill = 0.75f;
  static constexpr float fastDaubBoosterfill = 0.55f;
  static constexpr float normalDaubBoosterfill = 0.35f;
  static constexpr int maximumBoostersToStack = 3;
  static constexpr int boosterExtraTime = 10;
  static constexpr float boosterDoubleScoreTime = 15;
  static constexpr float boosterDaubAnywhereTimer = 10;
  static constexpr float boosterSelectExtraBallTimer = 10;
  static constexpr float boosterExtraTimeChance = 0.25f;
  static constexpr float boosterDoubleScoreChance = 0.25f;
  static constexpr float boosterDaubAnywhereChance = 0.25f;
  static constexpr float boosterExtraBallChance = 0.25f;
  static constexpr int bingoPatternScore = 1000;
  static constexpr int multipleBingoPatternAtOnceScore = 150;
  static constexpr int bingoBlackoutScore = 5000;
  static constexpr int incorrectBingoCheckScore = -100;
};

}  // namespace daub
