// The seeds of a simulation, all derived from the one given: match i gets its own seed, and its
// engine random source and its bot their own streams from it, so a match plays the same whatever
// worker process runs it and whatever ran before.
#pragma once

#include <cstdint>

namespace daub {

class SimSeeds {
 public:
  static std::uint64_t Mix(std::uint64_t x);  // SplitMix64's finaliser
  static std::uint64_t Match(std::uint64_t base, std::int64_t index);
  static std::uint64_t Engine(std::uint64_t matchSeed);
  static std::uint64_t Bot(std::uint64_t matchSeed);
};

}  // namespace daub
