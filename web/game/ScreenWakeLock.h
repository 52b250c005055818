// Keeps the phone's screen on while a match is played (the game's scene is open, from its
// intro to the hand-over of the score): the page holds a screen wake lock where the browser has
// one (navigator.wakeLock), takes it again when the page is shown after being hidden, and lets
// it go when the match is over.
#pragma once

namespace daub {

class Engine;

class ScreenWakeLock {
 public:
  // Once a frame: asks the page for the lock, or lets it go, when the match begins or ends.
  void Follow(const Engine& engine);

 private:
  bool isWanted_ = false;
};

}  // namespace daub
