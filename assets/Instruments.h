// The synthesizer's voices. Each writes one note into a SoundBuffer at a start time in
// seconds. Noise comes from a fixed-seed generator, so every build makes the same sounds.
#pragma once

#include <cmath>

#include "assets/SoundBuffer.h"

namespace daub {

enum class Wave { Sine, Triangle, Square, Saw };

struct Note {
  float start = 0;
  float length = 0.2f;  // seconds before the release
  float freq = 440;
  float freqEnd = 0;  // a glide to this pitch over the note when non-zero
  float amp = 0.5f;
  float attack = 0.005f;
  float decay = 0;  // exponential decay time constant; 0 holds the level
  float release = 0.05f;
  float pan = 0;
  Wave wave = Wave::Sine;
  float brightness = 1;  // low-pass cut-off as a multiple of the pitch (saw and square); 0 leaves it open
};

class Instruments {
 public:
  static float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

  static void Tone(SoundBuffer& b, const Note& n);
  // A bell or a glassy chime: two-operator FM with a decaying index.
  static void Bell(SoundBuffer& b, float start, float freq, float amp, float decay, float pan = 0,
                   float ratio = 3.5f);
  static void Marimba(SoundBuffer& b, float start, float freq, float amp, float pan = 0);
  // A plucked string (Karplus-Strong).
  static void Pluck(SoundBuffer& b, float start, float freq, float amp, float length, float pan = 0);
  // A soft pad: detuned saws through a low-pass, slow attack and release.
  static void Pad(SoundBuffer& b, float start, float length, float freq, float amp, float pan = 0);
  // A soft brass: saw with a filter that opens at the attack.
  static void Brass(SoundBuffer& b, float start, float length, float freq, float amp, float pan = 0);
  static void Kick(SoundBuffer& b, float start, float amp);
  static void Snare(SoundBuffer& b, float start, float amp);
  static void Hat(SoundBuffer& b, float start, float amp, float length = 0.04f, float pan = 0);
  // Band-passed noise whose centre glides from f0 to f1: whooshes and swishes.
  static void Swoosh(SoundBuffer& b, float start, float length, float f0, float f1, float amp, float pan = 0);
  // A crowd cheer: several bands of noise swelling and fading.
  static void Cheer(SoundBuffer& b, float start, float length, float amp);
};

}  // namespace daub
