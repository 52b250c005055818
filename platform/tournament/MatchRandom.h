// The game's shared random draws. While a tournament match is in progress every draw comes from
// the platform's match stream (so both players of a head-to-head match get the same boards and
// calling order); otherwise from the engine's own stream. Cosmetic choices (taunts) use the
// engine's stream directly and never come here.
#pragma once

#include <vector>

namespace daub {

class MatchRandom {
 public:
  // Uniform in [0, 1).
  static float Value();
  // a + whole part of (u x (b - a)): always in [a, b) when b > a; a when b <= a.
  static int Range(int a, int b);

  // Up to `number` items of `list` without repetition, in draw order; `list` is left as it was.
  template <class T>
  static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int number) {
    std::vector<T> pool = list;
    std::vector<T> result;
    while (static_cast<int>(result.size()) < number && !pool.empty()) {
      const int k = Range(0, static_cast<int>(pool.size()));
      result.push_back(pool[static_cast<std::size_t>(k)]);
      pool.erase(pool.begin() + k);
    }
    return result;
  }
};

}  // namespace daub
