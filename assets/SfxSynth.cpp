/*
 * Synthesizes one short mono effect per sound number. SfxSynth::Make sizes a buffer with LengthOf,
 * has the switch in the local Make write the notes into it, then evens out the loudness and fades
 * the ends. The helpers above the switch are small recipes of instrument calls shared by several
 * effects. LengthOf and the switch must be changed together, because the buffer does not wrap and
 * Add drops whatever falls past its end.
 */
#include "assets/SfxSynth.h"

#include "assets/Instruments.h"

namespace daub {
namespace {

using I = Instruments;

// Lets the effects be written as note numbers, where 12 is an octave and 60, 64, 67 is a C major
// chord.
float M(float midi) { return Instruments::Midi(midi); }

void Click(SoundBuffer& b, float freq, float amp) {
  // Begins 40% sharp and drops to freq: Click at 1500 slides from 2100. Named fields must stay in
  // the order the struct declares them, and those left out keep their defaults.
  I::Tone(b, {.start = 0,
              .length = 0.01f,
              .freq = freq * 1.4f,
              .freqEnd = freq,
              .amp = amp,
              .attack = 0.001f,
              .decay = 0.012f,
              .release = 0.03f});
  I::Hat(b, 0, amp * 0.35f, 0.004f);
}

void Pop(SoundBuffer& b, float start, float f0, float f1, float amp) {
  I::Tone(b, {.start = start,
              .length = 0.05f,
              .freq = f0,
              .freqEnd = f1,
              .amp = amp,
              .attack = 0.002f,
              .decay = 0.035f,
              .release = 0.05f,
              .wave = Wave::Sine});
  // A short, quiet overtone an octave above the pitch the sweep ends on: a pop from 420 to 900
  // gets one at 1800.
  I::Tone(b, {.start = start,
              .length = 0.02f,
              .freq = f1 * 2,
              .amp = amp * 0.25f,
              .attack = 0.001f,
              .decay = 0.015f,
              .release = 0.02f,
              .wave = Wave::Triangle});
}

void Buzz(SoundBuffer& b, float start, float length, float freq, float amp) {
  // Two square waves 6% apart beat against each other, which makes the roughness: 130 and 137.8
  // beat nearly 8 times a second. Both sag by the same 6%, so the ratio between them holds.
  for (float detune : {1.0f, 1.06f}) {
    I::Tone(b, {.start = start,
                .length = length,
                .freq = freq * detune,
                .freqEnd = freq * detune * 0.94f,
                .amp = amp,
                .attack = 0.005f,
                .release = 0.05f,
                .wave = Wave::Square,
                .brightness = 2.5f});
  }
}

// Starts one bell every step seconds; a decay longer than the step lets them ring into each other.
// The pan drifts right from -0.3, but SfxSynth's buffers are mono, where Add ignores it.
void Arpeggio(SoundBuffer& b, float start, float step, std::initializer_list<float> notes, float amp,
              float decay) {
  float t = start;
  float pan = -0.3f;
  for (float n : notes) {
    I::Bell(b, t, M(n), amp, decay, pan, 2.0f);
    t += step;
    pan += 0.15f;
  }
}

void Fanfare(SoundBuffer& b, float start, float amp) {
  // A pickup climbing to a held major chord over a cymbal.
  const float steps[] = {67, 72, 76};
  // The pickup notes start at 0, 0.09 and 0.18 and last 0.08 each, so they stay separate and
  // finish before the chord at 0.3.
  for (int i = 0; i < 3; ++i)
    I::Brass(b, start + 0.09f * static_cast<float>(i), 0.08f, M(steps[i]), amp * 0.8f);
  // C, E, G and C, with the pan running from -0.3 for the lowest to 0.3 for the highest; the 48
  // below adds a bass C two octaves down.
  for (float n : {72.0f, 76.0f, 79.0f, 84.0f})
    I::Brass(b, start + 0.3f, 0.75f, M(n), amp * 0.55f, (n - 78) * 0.05f);
  I::Brass(b, start + 0.3f, 0.75f, M(48), amp * 0.5f);
  I::Hat(b, start + 0.3f, amp * 0.5f, 0.25f);
  // The last bell starts 0.5 after start, while the chord holds until 1.05, so a caller's buffer
  // must be longer than start + 1.05.
  Arpeggio(b, start + 0.32f, 0.06f, {84, 88, 91, 96}, amp * 0.35f, 0.3f);
}

// Times are in seconds from the start of the buffer, and numbers without a case fall through to
// the soft click. Amplitudes matter only relative to each other within an effect, since the
// finished mix is levelled afterwards.
void Make(SoundBuffer& b, int n) {
  switch (n) {
    case 0:
      Click(b, 1500, 0.7f);
      break;
    case 1:  // Daub Anywhere: a pop with a magic shimmer
      Pop(b, 0, 420, 900, 0.8f);
      Arpeggio(b, 0.04f, 0.035f, {91, 95, 98, 103}, 0.3f, 0.18f);
      break;
    case 2:  // right daub on Daub Now
      Pop(b, 0, 500, 1000, 0.8f);
      // Two bells a fifth apart start together, just after the pop begins, and so sound as one
      // chord.
      I::Bell(b, 0.03f, M(88), 0.4f, 0.3f, -0.1f, 2.0f);
      I::Bell(b, 0.03f, M(95), 0.3f, 0.3f, 0.1f, 2.0f);
      break;
    case 3:  // a booster springs to life
      I::Swoosh(b, 0, 0.4f, 400, 3200, 1.0f);
      Arpeggio(b, 0.12f, 0.05f, {84, 88, 91, 96}, 0.45f, 0.25f);
      break;
    case 6:  // the bar fills and a booster arrives
      // Five notes climb a C major chord, 0.06 apart; the last ends at 0.3, exactly where the
      // bells take over the climb.
      for (int i = 0; i < 5; ++i) {
        const float notes[] = {72, 76, 79, 84, 88};
        I::Tone(b, {.start = 0.06f * static_cast<float>(i),
                    .length = 0.06f,
                    .freq = M(notes[i]),
                    .amp = 0.45f,
                    .attack = 0.003f,
                    .decay = 0.1f,
                    .release = 0.08f,
                    .wave = Wave::Triangle});
      }
      Arpeggio(b, 0.3f, 0.04f, {96, 100, 103}, 0.3f, 0.3f);
      break;
    case 12:  // the game-over panel: a gentle "ta-da"
      // One note is the "ta"; the chord 0.18 later is the "da", with the pads holding it until
      // 0.88.
      I::Marimba(b, 0, M(67), 0.6f);
      for (float note : {60.0f, 64.0f, 67.0f, 72.0f})
        I::Marimba(b, 0.18f, M(note), 0.45f, (note - 66) * 0.05f);
      for (float note : {48.0f, 60.0f, 64.0f, 67.0f}) I::Pad(b, 0.18f, 0.7f, M(note), 0.25f);
      break;
    case 13:  // clock warning: a woodblock tick-tock
      // Plain frequencies rather than notes, the second one lower for the "tock".
      I::Marimba(b, 0, 1500, 0.7f);
      I::Marimba(b, 0.14f, 1100, 0.6f);
      break;
    case 14:
      Pop(b, 0, 300, 560, 0.75f);
      break;  // slow but right
    case 15:  // perfect or fast: a bright pop with a sparkle
      Pop(b, 0, 520, 1150, 0.8f);
      I::Bell(b, 0.025f, M(96), 0.35f, 0.22f, -0.2f, 2.0f);
      I::Bell(b, 0.06f, M(103), 0.25f, 0.2f, 0.2f, 2.0f);
      break;
    case 16:  // a panel opens
      I::Swoosh(b, 0, 0.25f, 600, 2600, 0.9f);
      I::Tone(b, {.start = 0,
                  .length = 0.12f,
                  .freq = 500,
                  .freqEnd = 820,
                  .amp = 0.25f,
                  .attack = 0.01f,
                  .release = 0.08f});
      break;
    case 17:  // a panel closes
      // The mirror of case 16: the same two layers with both sweeps reversed. Change the two cases
      // together so that opening and closing still match.
      I::Swoosh(b, 0, 0.25f, 2600, 600, 0.9f);
      I::Tone(b, {.start = 0,
                  .length = 0.12f,
                  .freq = 820,
                  .freqEnd = 500,
                  .amp = 0.25f,
                  .attack = 0.01f,
                  .release = 0.08f});
      break;
    case 19:
      Fanfare(b, 0, 0.7f);
      break;
    case 23:  // extra time: quick ticks, then a rising chime
      // Ticks at 0, 0.08 and 0.16 lead into a tone from 0.24 that slides up an octave; the bells
      // enter at 0.5, just before it ends at 0.54.
      for (int i = 0; i < 3; ++i) I::Marimba(b, 0.08f * static_cast<float>(i), 1400, 0.5f);
      I::Tone(b, {.start = 0.24f,
                  .length = 0.3f,
                  .freq = M(72),
                  .freqEnd = M(84),
                  .amp = 0.35f,
                  .attack = 0.01f,
                  .release = 0.1f,
                  .wave = Wave::Triangle});
      Arpeggio(b, 0.5f, 0.05f, {88, 91, 96}, 0.35f, 0.3f);
      break;
    case 27:  // a wrong bingo call: a sad "wah-wah"
      I::Brass(b, 0, 0.22f, M(63), 0.6f);
      I::Brass(b, 0.28f, 0.45f, M(59), 0.6f);
      // A saw under the second note slides down two semitones, which gives the last "wah" its
      // droop.
      I::Tone(b, {.start = 0.28f,
                  .length = 0.45f,
                  .freq = M(59),
                  .freqEnd = M(57),
                  .amp = 0.2f,
                  .attack = 0.02f,
                  .release = 0.1f,
                  .wave = Wave::Saw,
                  .brightness = 1.5f});
      break;
    case 28:
      Buzz(b, 0, 0.2f, 130, 0.45f);
      break;  // a wrong daub
    case 29:  // time is up: a long buzzer
      // Each Buzz adds two waves, so four sound at once: 175, 185.5, 233 and about 247.
      Buzz(b, 0, 0.8f, 175, 0.35f);
      Buzz(b, 0, 0.8f, 233, 0.25f);
      break;
    case 30:  // double score: a two-note coin
      I::Tone(b, {.start = 0,
                  .length = 0.07f,
                  .freq = M(83),
                  .amp = 0.4f,
                  .attack = 0.002f,
                  .release = 0.02f,
                  .wave = Wave::Square,
                  .brightness = 3});
      // Starts just after the first note's 0.07 and five semitones higher, with a decay so the
      // coin rings out.
      I::Tone(b, {.start = 0.08f,
                  .length = 0.35f,
                  .freq = M(88),
                  .amp = 0.4f,
                  .attack = 0.002f,
                  .decay = 0.15f,
                  .release = 0.1f,
                  .wave = Wave::Square,
                  .brightness = 3});
      break;
    case 31:
      I::Swoosh(b, 0, 0.32f, 2200, 450, 1.0f);
      break;  // the intro panel leaves
    case 32:  // 3, 2, 1 beeps and a higher "Go", 0.6 s apart
      // Beeps start at 0, 0.6, 1.2 and 1.8. "Go" is an octave up and, with its release, ends at
      // 2.35, inside the 2.5 that LengthOf gives.
      for (int i = 0; i < 4; ++i) {
        const bool go = i == 3;
        I::Tone(b, {.start = 0.6f * static_cast<float>(i),
                    .length = go ? 0.35f : 0.14f,
                    .freq = go ? 1320.0f : 660.0f,
                    .amp = 0.5f,
                    .attack = 0.004f,
                    .release = go ? 0.2f : 0.05f,
                    .wave = Wave::Triangle});
      }
      break;
    case 20:  // a blackout: the fanfare over a climbing run of pops
      Fanfare(b, 0.1f, 0.65f);
      // The pops start from 600 up to 1440 but all end at 1500, so each sweep is narrower than the
      // last. They run from 0 to 0.35, overlapping the fanfare that enters at 0.1.
      for (int i = 0; i < 8; ++i)
        Pop(b, 0.05f * static_cast<float>(i), 600 + 120 * static_cast<float>(i), 1500, 0.22f);
      break;
    case 33:  // every cell daubed: the big celebration
      Fanfare(b, 0, 0.6f);
      // The cheer ends at 2.0, which the 2.2 from LengthOf has to cover.
      I::Cheer(b, 0.2f, 1.8f, 0.9f);
      for (int i = 0; i < 6; ++i) Pop(b, 0.35f + 0.17f * static_cast<float>(i), 700, 1400, 0.25f);
      break;
    default:  // numbers nothing plays: a soft click, a little different each
      // Seven pitches from 900 to 1140, so numbers seven apart sound alike: 4 and 11 both give
      // 1060.
      Click(b, 900 + 40 * static_cast<float>(n % 7), 0.4f);
      break;
  }
}

// Seconds of buffer for each number, which must cover the last note and its release. A new effect
// needs an entry here too, or it gets 0.08 seconds and the quieter level of a click.
float LengthOf(int n) {
  switch (n) {
    case 0:
      return 0.08f;
    case 12:
      return 1.6f;
    case 19:
      return 1.6f;
    case 20:
      return 1.8f;
    case 23:
      return 1.3f;
    case 27:
      return 0.9f;
    case 29:
      return 0.95f;
    case 32:
      return 2.5f;
    case 33:
      return 2.2f;
    case 3:
    case 6:
      return 1.1f;
    case 1:
    case 2:
    case 15:
      return 0.8f;
    case 13:
    case 14:
    case 16:
    case 17:
    case 28:
    case 30:
    case 31:
      return 0.6f;
    default:
      return 0.08f;
  }
}

}  // namespace

SoundBuffer SfxSynth::Make(int number) {
  SoundBuffer b(LengthOf(number), 1);
  // Qualified because plain Make would find this member function instead of the one above.
  daub::Make(b, number);
  // Loudness, not peaks, keeps a buzz from shouting over a pop.
  b.Level(LengthOf(number) <= 0.08f ? 0.09f : 0.14f, 0.75f);
  // Comes after levelling: a fade only lowers samples, so the 0.75 ceiling still holds.
  b.Declick(0.001f);
  return b;
}

}  // namespace daub
