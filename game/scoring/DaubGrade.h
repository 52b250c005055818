// How well a daub of a called number was timed. The grade alone decides its points, its speed
// bonus and how far it fills the booster bar, whether the player daubed the board or the
// daub-now panel.
#pragma once

namespace daub {

enum class DaubGrade {
  Late,     // the newest ball's time had run out: the cell is daubed, nothing is counted
  Normal,   // an older called number
  Fast,     // the newest ball, with time left
  Perfect,  // the newest ball, early enough
};

// The grade of a daub of the newest ball, from the fraction of its time left.
DaubGrade GradeTimedDaub(float remainingTimePercent);

// The booster bar's fill for a daub of this grade (0 for a late one).
float BoosterFillFor(DaubGrade grade);

}  // namespace daub
