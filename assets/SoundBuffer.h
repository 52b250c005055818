// Floating-point sound being synthesized, mono or interleaved stereo, and the instruments that
// write into it. Notes may wrap around the end, which makes music loops seamless: a tail that
// rings past the last bar sounds over the first one, as it would when the loop repeats.
#pragma once

#include <cstdint>
#include <vector>

namespace daub {

class SoundBuffer {
 public:
  static constexpr int kRate = 44100;

  SoundBuffer(float seconds, int channels, bool wraps = false);

  int Channels() const { return channels_; }
  std::size_t Frames() const { return frames_; }
  float Seconds() const { return static_cast<float>(frames_) / kRate; }
  const std::vector<float>& Samples() const { return samples_; }
  std::vector<float>& Samples() { return samples_; }

  // Adds `v` at frame `i` (panned -1 left .. 1 right when stereo). Frames past the end wrap
  // when the buffer wraps, else are dropped.
  void Add(std::size_t i, float v, float pan = 0);
  // Scales so the loudest sample reaches `peak`.
  void Normalise(float peak);
  // Scales towards a loudness (RMS) so effects sit together, never past `peak`.
  void Level(float rms, float peak);
  // Removes any DC offset (a plucked string's noise burst leaves some).
  void BlockDc();
  // Fades the first and last `seconds` so a one-shot never clicks.
  void Declick(float seconds);
  // Ping-pong echo: `delay` seconds, feedback 0..1, `mix` of the wet signal.
  void Echo(float delay, float feedback, float mix);
  std::vector<std::int16_t> ToPcm16() const;

 private:
  int channels_;
  bool wraps_;
  std::size_t frames_;
  std::vector<float> samples_;
};

}  // namespace daub
