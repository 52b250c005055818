// A script dressed up as a fast player, for testing the plausibility rule: after each new ball it
// waits a uniform 0.1 to 0.2 s, then daubs that ball's cell on each board, one cell a frame
// (switching boards for the second), and never an older number. The bingo button, the boosters,
// their panels and the waits it skips are the perfect bot's choices.
#pragma once

#include <cstdint>

#include "bots/PerfectBot.h"
#include "engine/Random.h"

namespace daub {

class JitterBot : public PerfectBot {
 public:
  static constexpr float kShortestWait = 0.1f;
  static constexpr float kLongestWait = 0.2f;

  explicit JitterBot(std::uint64_t seed) : random_(seed, 0x6a6974746572ULL) {}
  std::string Name() const override { return "jitter"; }

 protected:
  bool Daub(BotView& view, int board) override;
  bool HasWork(BotView& view, int board) const override;

 private:
  // The newest ball's cell on the board while it is still to daub, or -1.
  static int NewestCell(BotView& view, int board);

  Pcg32 random_;
  int newest_ = 0;      // the ball the wait below is for
  double readyAt_ = 0;  // when the wait for it ends, in the view's seconds
};

}  // namespace daub
