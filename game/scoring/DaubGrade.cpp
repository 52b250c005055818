#include "game/scoring/DaubGrade.h"

#include "game/match/Config.h"

namespace daub {

DaubGrade GradeTimedDaub(float remainingTimePercent) {
  if (remainingTimePercent >= Config::minTimerForPerfectDaub) return DaubGrade::Perfect;
  if (remainingTimePercent > 0) return DaubGrade::Fast;
  return DaubGrade::Late;
}

float BoosterFillFor(DaubGrade grade) {
  switch (grade) {
    case DaubGrade::Perfect:
      return Config::perfectDaubBoosterfill;
    case DaubGrade::Fast:
      return Config::fastDaubBoosterfill;
    case DaubGrade::Normal:
      return Config::normalDaubBoosterfill;
    case DaubGrade::Late:
      break;
  }
  return 0;
}

}  // namespace daub
