// Real time into game frames. Matches are played for money, so match time must follow the wall
// clock on every device: a slow phone, a stall or a hidden tab must not give anyone more time to
// react. A gap no longer than an ordinary frame is stepped as it came. A longer one is caught up
// first in frames of the engine's fixed frame time, undrawn and with no input in them; then the
// input that came meanwhile is taken and one last frame (one to two fixed frames long) steps it.
// Every frame is an ordinary one to the game and to the input log, so a replay of the log steps
// the very same frames.
#pragma once

#include <functional>

namespace daub {

class Engine;

class RealTimeClock {
 public:
  // A gap up to this long is one frame: what a busy phone's frames last.
  static constexpr double kLongestFrameSeconds = 0.1;
  // A very long absence (a tab hidden for minutes) is caught up over several calls, so that no
  // single call freezes the page; the rest is owed to the next.
  static constexpr int kMostCatchUpFramesPerCall = 600;

  explicit RealTimeClock(Engine& engine) : engine_(engine) {}

  // Steps the frames owed for `elapsedSeconds` more of real time. `takeInput` runs between the
  // catch-up frames and the last frame, which is the one that dispatches what it queued; it says
  // whether to go on, and when it says no, the last frame is not stepped. Returns that answer.
  bool Advance(double elapsedSeconds, const std::function<bool()>& takeInput);

  // Real seconds not yet given to the game.
  double Owed() const { return owed_; }

 private:
  void StepUndrawn(float dt, int frames);

  Engine& engine_;
  double owed_ = 0;
};

}  // namespace daub
