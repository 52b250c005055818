// Never taps: the match runs on its own timers (the intro starts itself, the balls run out,
// the game-over panel hands over). The floor of every score.
#pragma once

#include "bots/Bot.h"

namespace daub {

class IdleBot : public Bot {
 public:
  std::string Name() const override { return "idle"; }
  void Think(BotView&) override {}
};

}  // namespace daub
