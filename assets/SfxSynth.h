// The game's sound effects, one per sound number, synthesized: clicks, daub pops, the
// perfect-daub sparkle, the wrong buzz, the bingo fanfare, the warning tick, the countdown
// beeps, the end of time and the celebrations. Numbers the game does not use get a soft click.
#pragma once

#include "assets/SoundBuffer.h"

namespace daub {

class SfxSynth {
 public:
  static constexpr int kCount = 34;
  // Mono, normalised, faded at both ends.
  static SoundBuffer Make(int number);
};

}  // namespace daub
