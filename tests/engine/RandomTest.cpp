#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace daub {
namespace {

// The reference generator's published first outputs for seed 42, stream 54.
TEST(Pcg32, MatchesTheReferenceStream) {
  Pcg32 rng(42, 54);
  const std::vector<std::uint32_t> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                            0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t word : expected) EXPECT_EQ(rng.NextU32(), word);
}

// Fixed seeds on the default stream give fixed floats on every machine.
TEST(Pcg32, FloatsAreFixedPerSeed) {
  struct Case {
    std::uint64_t seed;
    std::vector<float> floats;
  };
  const std::vector<Case> cases{
      {1, {0.9390237331390381f, 0.691957414150238f, 0.9697715044021606f}},
      {12345, {0.5241807103157043f, 0.08856451511383057f, 0.7299526333808899f}},
  };
  for (const auto& c : cases) {
    Pcg32 rng(c.seed);
    for (float f : c.floats) EXPECT_EQ(rng.NextFloat(), f) << "seed " << c.seed;
  }
}

TEST(Pcg32, FloatIsTheTop24BitsOfTheWord) {
  Pcg32 words(99);
  Pcg32 floats(99);
  for (int i = 0; i < 1000; ++i) {
    const std::uint32_t w = words.NextU32();
    const float f = floats.NextFloat();
    EXPECT_EQ(f, static_cast<float>(w >> 8) / 16777216.0f);
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
  }
}

TEST(Pcg32, ReseedingRestartsTheStream) {
  Pcg32 rng(5);
  const std::uint32_t first = rng.NextU32();
  rng.NextU32();
  rng.Seed(5);
  EXPECT_EQ(rng.NextU32(), first);
}

// A saved state resumes the stream exactly, on another generator too (replays of recorded matches).
TEST(Pcg32, SavedStateResumesTheStream) {
  Pcg32 rng(7, 3);
  for (int i = 0; i < 5; ++i) rng.NextU32();
  const Pcg32::State saved = rng.GetState();
  std::vector<std::uint32_t> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(rng.NextU32());

  Pcg32 other(12345);
  other.SetState(saved);
  EXPECT_EQ(other.GetState(), saved);
  for (std::uint32_t word : expected) EXPECT_EQ(other.NextU32(), word);
  rng.SetState(saved);
  EXPECT_EQ(rng.NextU32(), expected.front());
}

TEST(Pcg32, RangeIsTheSharedDraw) {
  Pcg32 rng(7);
  const std::vector<int> expected{61, 20, 50, 25, 61, 6, 32, 44};
  for (int v : expected) EXPECT_EQ(rng.Range(0, 75), v);
}

TEST(Pcg32, RangeStaysInsideHalfOpenInterval) {
  struct Case {
    int a;
    int b;
  };
  for (const Case c :
       {Case{-5, 5}, Case{1, 76}, Case{0, 1}, Case{INT_MIN, INT_MAX}, Case{INT_MAX - 3, INT_MAX}}) {
    Pcg32 rng(3);
    for (int i = 0; i < 2000; ++i) {
      const int v = rng.Range(c.a, c.b);
      ASSERT_GE(v, c.a);
      ASSERT_LT(v, c.b);
    }
  }
}

TEST(Pcg32, EmptyRangeGivesItsStartAndStillDraws) {
  Pcg32 rng(11);
  Pcg32 twin(11);
  EXPECT_EQ(rng.Range(4, 4), 4);
  EXPECT_EQ(rng.Range(9, 2), 9);
  twin.NextU32();
  twin.NextU32();
  EXPECT_EQ(rng.NextU32(), twin.NextU32());
}

TEST(Pcg32, FloatRangeScalesTheDraw) {
  Pcg32 rng(21);
  Pcg32 twin(21);
  for (int i = 0; i < 100; ++i) {
    const float u = twin.NextFloat();
    EXPECT_EQ(rng.Range(2.0f, 6.0f), 2.0f + u * 4.0f);
  }
}

}  // namespace
}  // namespace daub
