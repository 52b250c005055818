#include "engine/Random.h"

namespace daub {
namespace {

constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;

}  // namespace

Pcg32::Pcg32(std::uint64_t seed, std::uint64_t stream) { Seed(seed, stream); }

// The reference seeding: the stream picks the (odd) increment, the seed is mixed in between two
// steps so that nearby seeds do not give nearby first outputs.
void Pcg32::Seed(std::uint64_t seed, std::uint64_t stream) {
  state_ = 0;
  inc_ = (stream << 1u) | 1u;
  NextU32();
  state_ += seed;
  NextU32();
}

// XSH-RR: xorshift the high bits down, then rotate by the top five bits of the old state.
std::uint32_t Pcg32::NextU32() {
  const std::uint64_t old = state_;
  state_ = old * kMultiplier + inc_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Pcg32::NextFloat() {
  // 24 bits fill a float's mantissa exactly, so every value is exact and below 1.
  return static_cast<float>(NextU32() >> 8u) * (1.0f / 16777216.0f);
}

int Pcg32::Range(int a, int b) {
  // The draw is taken even from an empty range, so the stream stays in step either way.
  const double u = NextFloat();
  if (b <= a) return a;
  // In double the product is exact for the spans the game uses and never rounds up to the span
  // itself, which a float product can do.
  const auto span = static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a);
  return static_cast<int>(a + static_cast<std::int64_t>(u * static_cast<double>(span)));
}

float Pcg32::Range(float a, float b) { return a + NextFloat() * (b - a); }

}  // namespace daub
