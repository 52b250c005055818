/*
 * Builds a music loop from a small table of settings and chords, one chord to a bar. Make sizes
 * the buffer to a whole number of bars, then adds pad, bass, lead and drums bar by bar, with each
 * time derived from the beat length. Pitches are summed as MIDI note numbers and turned into hertz
 * only when an instrument is called. Echo, DC removal and levelling follow once the notes are in,
 * because they work on the finished mix.
 */
#include "assets/MusicSynth.h"

#include <array>
#include <vector>

#include "assets/Instruments.h"

namespace daub {
namespace {

using I = Instruments;

enum class Lead { Marimba, Bell, Pluck };

struct Chord {
  int root;  // semitones above the key
  bool minor;
  bool seventh;
};

// TrackFor fills this by position, so the field order matters: swapping two neighbouring flags
// would still compile. `arpPerBeat` is a divisor and must not be 0, and `fourOnTheFloor` has no
// effect unless `kick` is set.
struct Track {
  float bpm;
  int key;  // MIDI note of the key's root (around middle C)
  std::vector<Chord> bars;
  Lead lead;
  int arpPerBeat;       // arpeggio notes per beat
  bool fourOnTheFloor;  // kick on every beat, else on 1 and 3
  bool kick;
  bool backbeat;  // snare on 2 and 4
  float hats;     // hat level; 0 for none
  float pad;      // pad level
  float echo;     // echo mix
};

// Track 0 and any number without a case of its own get the menu tune.
Track TrackFor(int track) {
  switch (track) {
    case 1:  // the lagoon: relaxed, warm chords, glassy bells
      return {96,
              65,
              {{0, false, true},
               {5, false, true},
               {9, true, true},
               {7, false, false},
               {0, false, true},
               {7, false, false}},
              Lead::Bell,
              2,
              false,
              true,
              false,
              0.12f,
              0.5f,
              0.3f};
    case 2:  // the candy sunset: bouncy plucks, claps on the backbeat
      return {128,
              67,
              {{0, false, false},
               {9, true, false},
               {5, false, false},
               {7, false, false},
               {0, false, false},
               {9, true, false},
               {5, false, false},
               {7, false, true}},
              Lead::Pluck,
              4,
              true,
              true,
              true,
              0.18f,
              0.3f,
              0.18f};
    case 3:  // the starry night: slow, dreamy, in a minor key
      return {80,         57,    {{0, true, true}, {8, false, true}, {3, false, true}, {10, false, false}},
              Lead::Bell, 3,     false,
              false,      false, 0.08f,
              0.7f,       0.4f};
    default:  // the menu: bright and friendly
      return {120,
              60,
              {{0, false, false},
               {7, false, false},
               {9, true, false},
               {5, false, false},
               {0, false, false},
               {7, false, false},
               {5, false, false},
               {7, false, true}},
              Lead::Marimba,
              2,
              false,
              true,
              true,
              0.14f,
              0.35f,
              0.22f};
  }
}

// Semitones above the chord's root, always four so that the arpeggio can index them freely.
// Without a seventh the octave takes the fourth place: a plain major chord gives 0, 4, 7, 12 and a
// minor seventh gives 0, 3, 7, 10.
std::array<int, 4> ChordNotes(const Chord& c) {
  return {0, c.minor ? 3 : 4, 7, c.seventh ? (c.minor ? 10 : 11) : 12};
}

// Amplitudes are scaled per instrument. Bell and pluck times follow the beat, so notes overlap
// alike at any tempo: at 80 bpm a beat is 0.75 s and the bell's decay 0.675 s.
void PlayLead(SoundBuffer& b, Lead lead, float t, float freq, float amp, float pan, float beat) {
  switch (lead) {
    case Lead::Marimba:
      I::Marimba(b, t, freq, amp, pan);
      break;
    case Lead::Bell:
      I::Bell(b, t, freq, amp * 0.8f, beat * 0.9f, pan, 2.0f);
      break;
    case Lead::Pluck:
      I::Pluck(b, t, freq, amp * 1.3f, beat * 1.5f, pan);
      break;
  }
}

}  // namespace

SoundBuffer MusicSynth::Make(int track) {
  const Track tr = TrackFor(track);
  const float beat = 60.0f / tr.bpm;
  const float bar = beat * 4;
  // The menu's 8 bars of 2 s make 16 s. A length that was not whole bars would break the beat
  // where the loop restarts.
  SoundBuffer b(bar * static_cast<float>(tr.bars.size()), 2, true);
  // Up and down through the chord, two octaves: a pattern that never sits still.
  static constexpr int kArp[] = {0, 1, 2, 3, 4, 3, 2, 1};
  for (std::size_t i = 0; i < tr.bars.size(); ++i) {
    const Chord& chord = tr.bars[i];
    const float t0 = bar * static_cast<float>(i);
    const auto notes = ChordNotes(chord);
    // The parts are spread by octaves around this note. For a root of 60 the bass plays 36, the
    // pad starts at 48 and the lead at 72.
    const float root = static_cast<float>(tr.key + chord.root);
    for (int n : notes)
      I::Pad(b, t0, bar * 0.95f, I::Midi(root - 12 + static_cast<float>(n)), tr.pad * 0.22f);
    // Bass: the root on the beat, the fifth as a pickup.
    for (int k = 0; k < 4; ++k) {
      // The fourth beat is raised by 7 semitones, from 36 to 43 in that example.
      const float note = root - 24 + (k == 3 ? 7.0f : 0.0f);
      I::Tone(b, {.start = t0 + beat * static_cast<float>(k),
                  .length = beat * 0.6f,
                  .freq = I::Midi(note),
                  .amp = 0.32f,
                  .attack = 0.005f,
                  .decay = beat * 0.8f,
                  .release = 0.06f,
                  .wave = Wave::Triangle});
    }
    const int steps = 4 * tr.arpPerBeat;
    for (int s = 0; s < steps; ++s) {
      // Index 4 wraps to the first chord note an octave up. A major seventh chord runs 0, 4, 7,
      // 11, 12, 11, 7, 4. The pattern restarts with each bar, so 12 steps play it one and a half
      // times.
      const int idx = kArp[static_cast<std::size_t>(s) % 8];
      const float note =
          root + 12 + static_cast<float>(notes[static_cast<std::size_t>(idx % 4)] + (idx / 4) * 12);
      const float t = t0 + beat * static_cast<float>(s) / static_cast<float>(tr.arpPerBeat);
      // The first step of a beat is louder, 0.22 against 0.154. Panning follows the step's parity
      // instead, so with three steps to a beat the accents change sides.
      const float accent = s % tr.arpPerBeat == 0 ? 1.0f : 0.7f;
      PlayLead(b, tr.lead, t, I::Midi(note), 0.22f * accent, (s % 2 == 0) ? -0.45f : 0.45f, beat);
    }
    for (int k = 0; k < 4; ++k) {
      const float t = t0 + beat * static_cast<float>(k);
      if (tr.kick && (tr.fourOnTheFloor || k % 2 == 0)) I::Kick(b, t, 0.55f);
      if (tr.backbeat && k % 2 == 1) I::Snare(b, t, 0.22f);
      if (tr.hats > 0) {
        // The hat between beats has the full level and the one on the beat half of it, on opposite
        // sides.
        I::Hat(b, t + beat * 0.5f, tr.hats, 0.035f, 0.3f);
        I::Hat(b, t, tr.hats * 0.5f, 0.02f, -0.3f);
      }
    }
  }
  b.Echo(beat * 0.75f, 0.35f, tr.echo);
  b.BlockDc();
  // Levelling comes last because the echo and the DC removal both change the peaks.
  b.Level(0.1f, 0.5f);
  return b;
}

}  // namespace daub
