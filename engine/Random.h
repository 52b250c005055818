// Portable random streams: PCG32 with a 24-bit float conversion, so one seed gives the same
// numbers on every compiler and machine (std distributions are not fixed by the standard).
#pragma once

#include <cstdint>

namespace daub {

class Pcg32 {
 public:
  explicit Pcg32(std::uint64_t seed = 0x853c49e6748fea9bULL, std::uint64_t stream = 0xda3e39cb94b95bdbULL);
  void Seed(std::uint64_t seed, std::uint64_t stream = 0xda3e39cb94b95bdbULL);
  std::uint32_t NextU32();
  // Uniform in [0, 1): the top 24 bits of the next word.
  float NextFloat();
  // The game's shared draw: a + whole part of (u * (b - a)); returns a when b <= a. Takes one
  // draw from the stream in every case.
  int Range(int a, int b);
  float Range(float a, float b);

  // The whole generator, so a stream can be resumed exactly where it was (recorded matches).
  struct State {
    std::uint64_t state = 0;
    std::uint64_t inc = 1;
    friend bool operator==(const State&, const State&) = default;
  };
  State GetState() const { return {state_, inc_}; }
  // The increment is always odd; an even one is made odd, as seeding would.
  void SetState(State s) {
    state_ = s.state;
    inc_ = s.inc | 1u;
  }

 private:
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace daub
