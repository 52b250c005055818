/*
 * Synthesises notes, drums and effects sample by sample and adds them to a `SoundBuffer` at a
 * start time in seconds. Most methods share one pattern: turn start and length into frame counts,
 * then loop with a local time t, computing a source, a filter where needed, and a level that fades
 * out. Phase, filter and noise state live only for one call, so calls are independent and can
 * overlap to form chords or mixes. Noise seeds are fixed or derived from the arguments, which
 * keeps the output repeatable.
 */
#include "assets/Instruments.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace daub {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kRate = static_cast<float>(SoundBuffer::kRate);

// A fixed-seed noise source, so the build's sounds are the same every time.
class Noise {
 public:
  // Unsigned state wraps on overflow, so a seed always gives the same sequence.
  explicit Noise(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The upper 24 bits divided by 2^23, less 1, give a range of [-1, 1): a state whose upper bits
    // are 8388608 yields 0.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
  }

 private:
  std::uint32_t state_;
};

// A state-variable filter: band-pass and low-pass outputs from one pass.
struct Svf {
  // Both outputs are the filter's memory from one sample to the next, so every separate signal
  // needs its own `Svf`, stepped once per sample.
  float low = 0;
  float band = 0;
  void Step(float in, float cutoff, float q) {
    // The cap at a fifth of the sample rate holds f to about 1.18; this kind of filter turns
    // unstable when f grows too large. A smaller q damps less and gives a narrower, more ringing
    // band.
    const float f = 2.0f * std::sin(std::numbers::pi_v<float> * std::min(cutoff, kRate * 0.2f) / kRate);
    low += f * band;
    const float high = in - low - q * band;
    band += f * high;
  }
};

// Negative times become frame 0, since casting a negative float to an unsigned type is undefined.
std::size_t FrameAt(float seconds) { return static_cast<std::size_t>(std::max(0.0f, seconds) * kRate); }

// Linear attack, then exponential decay that goes on until the end, with a linear release on top
// after `length`. With length 1 and release 0.5, the release factor at t = 1.25 is 0.5.
float Envelope(const Note& n, float t) {
  const float total = n.length + n.release;
  // Also protects the division by `release`: when that is 0, a t past `length` has already
  // returned.
  if (t < 0 || t >= total) return 0;
  float level = n.attack > 0 ? std::min(1.0f, t / n.attack) : 1.0f;
  if (n.decay > 0 && t > n.attack) level *= std::exp(-(t - n.attack) / n.decay);
  if (t > n.length) level *= 1.0f - (t - n.length) / n.release;
  return level;
}

// Expects a phase in [0, 1), which `Tone` ensures by dropping whole cycles.
float Shape(Wave w, float phase) {
  switch (w) {
    case Wave::Sine:
      return std::sin(phase * kTwoPi);
    case Wave::Triangle:
      return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    case Wave::Square:
      return phase < 0.5f ? 0.8f : -0.8f;
    case Wave::Saw:
      return 2.0f * phase - 1.0f;
  }
  return 0;
}

}  // namespace

void Instruments::Tone(SoundBuffer& b, const Note& n) {
  const std::size_t start = FrameAt(n.start);
  const std::size_t count = FrameAt(n.length + n.release);
  float phase = 0;
  float lp = 0;
  const bool filtered = (n.wave == Wave::Saw || n.wave == Wave::Square) && n.brightness > 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Glides by equal ratios, as the ear hears pitch: from 400 to 800 the halfway point is about
    // 566, not 600. The min holds the final pitch through the release, and a `freqEnd` of 0 means
    // a steady note.
    const float glide = n.freqEnd > 0 ? std::pow(n.freqEnd / n.freq, std::min(1.0f, t / n.length)) : 1.0f;
    const float f = n.freq * glide;
    // Adding up the phase, rather than computing f * t, keeps the wave continuous while the pitch
    // moves.
    phase += f / kRate;
    phase -= std::floor(phase);
    float v = Shape(n.wave, phase);
    if (filtered) {
      // One-pole low-pass tracking the pitch tames the naive waveform's harshness.
      const float cutoff = std::min(f * n.brightness * 4.0f, 16000.0f);
      const float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
      lp += a * (v - lp);
      v = lp;
    }
    b.Add(start + i, v * n.amp * Envelope(n, t), n.pan);
  }
}

// One sine modulates the phase of another; `ratio` sets the modulator's pitch relative to the
// note.
void Instruments::Bell(SoundBuffer& b, float start, float freq, float amp, float decay, float pan,
                       float ratio) {
  const std::size_t s = FrameAt(start);
  // After five decay times the level is e^-5, under 1%, so stopping there is hardly heard.
  const std::size_t count = FrameAt(decay * 5);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The modulation fades 2.5 times as fast as the loudness, so a bright strike mellows into a
    // nearly pure tone.
    const float index = 2.2f * std::exp(-t / (decay * 0.4f));
    const float mod = std::sin(kTwoPi * freq * ratio * t) * index;
    // The 2 ms ramp avoids a click at the start.
    const float env = std::min(1.0f, t / 0.002f) * std::exp(-t / decay);
    b.Add(s + i, std::sin(kTwoPi * freq * t + mod) * amp * env, pan);
  }
}

void Instruments::Marimba(SoundBuffer& b, float start, float freq, float amp, float pan) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(0.7f);
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float body = std::sin(kTwoPi * freq * t) * std::exp(-t / 0.18f);
    // An overtone that dies six times faster than the body, leaving only the knock of the mallet.
    const float bar = std::sin(kTwoPi * freq * 3.93f * t) * std::exp(-t / 0.03f) * 0.35f;
    const float env = std::min(1.0f, t / 0.002f);
    b.Add(s + i, (body + bar) * amp * env, pan);
  }
}

void Instruments::Pluck(SoundBuffer& b, float start, float freq, float amp, float length, float pan) {
  // The loop's length in samples sets the pitch. The minimum of 2 ensures there is a neighbour to
  // average with.
  const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(kRate / freq));
  std::vector<float> line(period);
  Noise noise(static_cast<std::uint32_t>(freq * 10));
  // A softened burst makes a rounder, harp-like pluck.
  float prev = 0;
  for (float& v : line) {
    prev = prev * 0.5f + noise.Next() * 0.5f;
    v = prev;
  }
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(length);
  std::size_t k = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t next = (k + 1) % period;
    const float v = line[k];
    // Averaging neighbours on each pass wears down the high partials first, as on a real string,
    // and 0.996 adds a slight overall loss.
    line[k] = (line[k] + line[next]) * 0.5f * 0.996f;
    k = next;
    // Fades the last 400 samples to avoid a click. Written as i + 400 because count - 400 would
    // wrap for a shorter pluck.
    const float fade = i + 400 > count ? static_cast<float>(count - i) / 400.0f : 1.0f;
    b.Add(s + i, v * amp * fade, pan);
  }
}

void Instruments::Pad(SoundBuffer& b, float start, float length, float freq, float amp, float pan) {
  for (int voice = 0; voice < 3; ++voice) {
    Note n;
    n.start = start;
    n.length = length;
    // The voices are detuned by -0.4%, 0 and +0.4%: for 440 that is 438.24, 440 and 441.76, whose
    // slow beating thickens the sound.
    n.freq = freq * (1.0f + (static_cast<float>(voice) - 1.0f) * 0.004f);
    n.amp = amp / 3.0f;
    // Capped at 40% of the length, so a short pad still reaches full level before its release.
    n.attack = std::min(0.4f, length * 0.4f);
    n.release = 0.6f;
    n.wave = Wave::Saw;
    n.brightness = 0.9f;
    n.pan = pan + (static_cast<float>(voice) - 1.0f) * 0.6f;
    Tone(b, n);
  }
}

void Instruments::Brass(SoundBuffer& b, float start, float length, float freq, float amp, float pan) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(length + 0.12f);
  float phase = 0;
  float lp = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float vibrato = 1.0f + 0.004f * std::sin(kTwoPi * 5.5f * t) * std::min(1.0f, t / 0.3f);
    phase += freq * vibrato / kRate;
    phase -= std::floor(phase);
    const float swell = std::min(1.0f, t / 0.04f);
    // The cutoff starts at 3 times the pitch, opens to about 6.4 times at 0.04 s and sinks back
    // towards 3, which gives the brassy bite at the onset.
    const float cutoff = freq * (1.5f + 4.0f * swell * std::exp(-t / 0.25f) + 1.5f);
    lp += (1.0f - std::exp(-kTwoPi * cutoff / kRate)) * ((2.0f * phase - 1.0f) - lp);
    // The 0.12 s here must match the extra time in `count`, or the note is cut short.
    const float release = t > length ? 1.0f - (t - length) / 0.12f : 1.0f;
    b.Add(s + i, lp * amp * swell * release, pan);
  }
}

void Instruments::Kick(SoundBuffer& b, float start, float amp) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(0.35f);
  float phase = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Drops quickly from 158 Hz towards 48 Hz; the fall in pitch makes the thump.
    const float f = 48.0f + 110.0f * std::exp(-t / 0.035f);
    phase += f / kRate;
    b.Add(s + i, std::sin(kTwoPi * phase) * amp * std::exp(-t / 0.12f));
  }
}

void Instruments::Snare(SoundBuffer& b, float start, float amp) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(0.25f);
  Noise noise(77);
  Svf f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    f.Step(noise.Next(), 2200, 0.8f);
    // A short 190 Hz knock for the drum's body; the noise band outlasts it.
    const float tone = std::sin(kTwoPi * 190 * t) * std::exp(-t / 0.03f) * 0.5f;
    b.Add(s + i, (f.band * 1.6f * std::exp(-t / 0.07f) + tone) * amp);
  }
}

void Instruments::Hat(SoundBuffer& b, float start, float amp, float length, float pan) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(length * 7);  // e^-7: the tail ends below hearing
  // Seeding from the start time in milliseconds lets hats at different times differ while each
  // build stays the same.
  Noise noise(static_cast<std::uint32_t>(start * 1000) + 5);
  float prev = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float n = noise.Next();
    const float high = n - prev;  // a first difference: only the hiss stays
    prev = n;
    b.Add(s + i, high * amp * std::exp(-t / length), pan);
  }
}

void Instruments::Swoosh(SoundBuffer& b, float start, float length, float f0, float f1, float amp,
                         float pan) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(length);
  Noise noise(static_cast<std::uint32_t>(f0 + f1));
  Svf f;
  for (std::size_t i = 0; i < count; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(count);
    // Sweeps by equal ratios: from 200 to 3200 the midpoint is 800. Both frequencies must be above
    // zero.
    const float centre = f0 * std::pow(f1 / f0, u);
    f.Step(noise.Next(), centre, 0.35f);
    // Squared when used, so the level leaves and reaches zero smoothly, with its peak halfway.
    const float env = std::sin(std::numbers::pi_v<float> * u);
    b.Add(s + i, f.band * amp * env * env, pan);
  }
}

void Instruments::Cheer(SoundBuffer& b, float start, float length, float amp) {
  const std::size_t s = FrameAt(start);
  const std::size_t count = FrameAt(length);
  Noise noise(991);
  Svf bands[3];
  const float centres[3] = {700, 1400, 2600};
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float u = t / length;
    // Rises over the first fifth to a peak of 0.8, then falls in a straight line to zero at the
    // end.
    const float swell = std::min(1.0f, u * 5.0f) * (1.0f - u);
    float v = 0;
    for (int k = 0; k < 3; ++k) {
      // Each band draws its own noise sample, so the three do not move together, and its centre
      // drifts by 8% at its own speed.
      bands[k].Step(noise.Next(),
                    centres[k] * (1.0f + 0.08f * std::sin(kTwoPi * (1.3f + static_cast<float>(k)) * t)),
                    0.5f);
      // Many voices: a slow, uneven flutter on each band.
      const float flutter =
          0.7f + 0.3f * std::sin(kTwoPi * (6.0f + 2.3f * static_cast<float>(k)) * t + static_cast<float>(k));
      v += bands[k].band * flutter;
    }
    b.Add(s + i, v * amp * swell, 0);
  }
}

}  // namespace daub
