// Paces the desktop loop to the game's requested frame rate and measures real frame time.
// The wall clock is read here, in the loop, and never by game logic.
#pragma once

#include <chrono>

namespace daub {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // Waits until the next frame is due at `targetFrameRate` (<= 0: no wait) and returns the
  // real seconds since the previous call, however long (RealTimeClock turns a stall into the
  // frames it owes).
  double Tick(int targetFrameRate);

 private:
  bool started_ = false;
  Clock::time_point last_;
  Clock::time_point due_;
};

}  // namespace daub
