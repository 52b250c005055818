/*
 * Derives separate repeatable seeds from one number by mixing in an index or a constant.
 */
#include "sim/SimSeeds.h"

namespace daub {

std::uint64_t SimSeeds::Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30u)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27u)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31u);
}

std::uint64_t SimSeeds::Match(std::uint64_t base, std::int64_t index) {
  // Without the inner Mix, base 1 index 1 would equal base 2 index 0.
  return Mix(Mix(base) + static_cast<std::uint64_t>(index));
}

std::uint64_t SimSeeds::Engine(std::uint64_t matchSeed) { return Mix(matchSeed ^ 0x656e67696e65ULL); }

std::uint64_t SimSeeds::Bot(std::uint64_t matchSeed) { return Mix(matchSeed ^ 0x626f74ULL); }

}  // namespace daub
