// A player's reaction times: most between 0.35 and 0.9 s around a median of 0.57 s, with a tail
// of slow ones up to about 3 s. Drawn by inverse transform from a fixed quantile table, so the
// draws are the same on every machine (no library distributions, no transcendental functions).
#pragma once

#include "engine/Random.h"

namespace daub {

class ReactionTime {
 public:
  static float Draw(Pcg32& random);
  // The time at cumulative probability p in [0, 1].
  static float Quantile(float p);
};

}  // namespace daub
