// Taps at random, for robustness: a few taps a second, some anywhere on the screen and some on a
// button that is on screen (board cells, the bingo button, the booster slots, the settings
// button and everything on the panels it opens).
#pragma once

#include <cstdint>

#include "bots/Bot.h"
#include "engine/Random.h"

namespace daub {

class MonkeyBot : public Bot {
 public:
  static constexpr float kTapsPerSecond = 3;
  static constexpr float kOnButtonChance = 0.6f;

  explicit MonkeyBot(std::uint64_t seed) : random_(seed, 0x6d6f6e6b6579ULL) {}
  std::string Name() const override { return "monkey"; }
  void Think(BotView& view) override;

 private:
  Pcg32 random_;
};

}  // namespace daub
