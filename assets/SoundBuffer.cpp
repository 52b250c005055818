/*
 * Collects sound as floats, with a frame's channels side by side, in a buffer whose length is
 * fixed at construction. Add sums notes without limiting them, so a mix may pass 1 until Level or
 * Normalise scales it; ToPcm16 clips what remains. The wrap flag makes Add, BlockDc and Echo treat
 * the end as joined to the start.
 */
#include "assets/SoundBuffer.h"

#include <algorithm>
#include <cmath>

namespace daub {

// At least one frame, so the wrapping modulo never divides by zero. Use one or two channels: Add
// treats anything but one as a stereo pair.
SoundBuffer::SoundBuffer(float seconds, int channels, bool wraps)
    : channels_(channels),
      wraps_(wraps),
      frames_(static_cast<std::size_t>(std::max(1.0f, seconds * kRate))),
      samples_(frames_ * static_cast<std::size_t>(channels), 0.0f) {}

void SoundBuffer::Add(std::size_t i, float v, float pan) {
  if (i >= frames_) {
    if (!wraps_) return;
    i %= frames_;
  }
  if (channels_ == 1) {
    samples_[i] += v;
    return;
  }
  // Constant-power pan.
  const float p = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
  // In the centre both factors are 0.7071 * 1.4142 = 1, so each side gets v; hard left gives
  // 1.4142 v and nothing on the right.
  samples_[i * 2] += v * std::cos(p) * 1.4142f;
  samples_[i * 2 + 1] += v * std::sin(p) * 1.4142f;
}

void SoundBuffer::Normalise(float peak) {
  float loudest = 0;
  for (float s : samples_) loudest = std::max(loudest, std::fabs(s));
  if (loudest <= 1e-6f) return;
  const float k = peak / loudest;
  for (float& s : samples_) s *= k;
}

void SoundBuffer::Level(float rms, float peak) {
  double sum = 0;
  float loudest = 0;
  for (float s : samples_) {
    sum += static_cast<double>(s) * s;
    loudest = std::max(loudest, std::fabs(s));
  }
  // Near silence is left alone; the gain would otherwise be huge or a division by zero.
  if (loudest <= 1e-6f) return;
  const float now = static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
  // The smaller gain wins. For targets 0.14 and 0.75, a mix with RMS 0.05 and peak 0.5 gets 1.5,
  // not 2.8.
  const float k = std::min(rms / now, peak / loudest);
  for (float& s : samples_) s *= k;
}

void SoundBuffer::BlockDc() {
  const std::size_t ch = static_cast<std::size_t>(channels_);
  for (std::size_t c = 0; c < ch; ++c) {
    float x1 = 0;
    float y1 = 0;
    // Run twice round a loop so the filter's start-up matches its end.
    const std::size_t passes = wraps_ ? 2 : 1;
    for (std::size_t pass = 0; pass < passes; ++pass) {
      for (std::size_t i = 0; i < frames_; ++i) {
        float& s = samples_[i * ch + c];
        const float x = s;
        const float y = x - x1 + 0.995f * y1;
        x1 = x;
        y1 = y;
        // Only the last pass writes, so the first reads the untouched loop and just warms up x1
        // and y1.
        if (pass + 1 == passes) s = y;
      }
    }
  }
}

void SoundBuffer::Declick(float seconds) {
  // At most half the buffer, so the two fades never overlap.
  const std::size_t n = std::min(frames_ / 2, static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < n; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(n);
    for (int c = 0; c < channels_; ++c) {
      samples_[i * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] *= k;
      samples_[(frames_ - 1 - i) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)] *= k;
    }
  }
}

void SoundBuffer::Echo(float delay, float feedback, float mix) {
  const std::size_t d = static_cast<std::size_t>(delay * kRate);
  // No echo fits a zero delay or one as long as the buffer.
  if (d == 0 || d >= frames_) return;
  std::vector<float> wet(samples_.size(), 0.0f);
  const std::size_t ch = static_cast<std::size_t>(channels_);
  // A wrapping buffer goes round twice, so the echoes of the end sound over the start.
  const std::size_t steps = wraps_ ? frames_ * 2 : frames_;
  for (std::size_t step = wraps_ ? 0 : d; step < steps; ++step) {
    const std::size_t i = step % frames_;
    // Adding frames_ first keeps the unsigned subtraction from going below zero.
    const std::size_t src = (i + frames_ - d) % frames_;
    if (ch == 1) {
      wet[i] = samples_[src] + feedback * wet[src];
    } else {
      // Ping-pong: the dry mix enters on the left and each echo swaps sides.
      wet[i * 2] = (samples_[src * 2] + samples_[src * 2 + 1]) * 0.5f + feedback * wet[src * 2 + 1];
      wet[i * 2 + 1] = feedback * wet[src * 2];
    }
  }
  for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += wet[i] * mix;
}

std::vector<std::int16_t> SoundBuffer::ToPcm16() const {
  std::vector<std::int16_t> out(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    const float v = std::clamp(samples_[i], -1.0f, 1.0f);
    out[i] = static_cast<std::int16_t>(std::lround(v * 32767.0f));
  }
  return out;
}

}  // namespace daub
