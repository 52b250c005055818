// A player made of code. Once per frame, after the frame is drawn, it looks at the screen
// through its BotView and taps, exactly as a finger would: every effect it has on the match goes
// through the input dispatcher. It never calls the game. A bot is deterministic for its seed.
#pragma once

#include <string>

namespace daub {

class BotView;

class Bot {
 public:
  virtual ~Bot() = default;
  virtual std::string Name() const = 0;
  // Looks at the state after the last frame and queues the taps for the next one.
  virtual void Think(BotView& view) = 0;
};

}  // namespace daub
