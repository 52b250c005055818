// The music loops, synthesized: track 0 for the start-up and the menu, then one per theme
// (1 the lagoon, 2 the candy sunset, 3 the starry night). Each is a few bars of chords, bass,
// an arpeggio and light drums that loop without a seam.
#pragma once

#include "assets/SoundBuffer.h"

namespace daub {

class MusicSynth {
 public:
  static constexpr int kCount = 4;
  // Interleaved stereo, normalised; plays as a seamless loop.
  static SoundBuffer Make(int track);
};

}  // namespace daub
