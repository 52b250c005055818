// A person's pointers (fingers, the mouse button) as they press, move and lift, turned into the
// dispatcher's touch taps, slider drags and buttons' pressed states:
// - a board cell (Button::firesOnPress) takes its tap the moment the finger lands;
// - a slider takes a tap where it is pressed and then follows the finger until it lifts;
// - any other button shows pressed while the finger is over its touch rectangle, and takes its
//   tap when the finger lifts there; lifted anywhere else, nothing fires (slide-off cancel);
// - a press on nothing that takes taps is a tap where it landed, once the finger lifts.
// Only taps reach onTap and the input log; a drag's moves change settings, never the match.
#pragma once

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class InputDispatcher;
class SceneObject;

class PointerInput {
 public:
  enum class Phase { Press, Move, Release };

  explicit PointerInput(InputDispatcher& input) : input_(input) {}

  void Press(int pointer, Vec2 point);
  void Move(int pointer, Vec2 point);
  void Release(int pointer, Vec2 point);
  void Dispatch(Phase phase, int pointer, Vec2 point);
  // Lets go of every pointer without acting (the window lost them).
  void CancelAll();
  // How many pointers are down.
  std::size_t Held() const { return holds_.size(); }

 private:
  enum class Role { Tap, Button, Slider, Done };
  struct Hold {
    int pointer = 0;
    Role role = Role::Tap;
    Vec2 pressedAt;
    Handle<SceneObject> control;  // the button, dropdown or slider held
  };

  Hold* Find(int pointer);
  void Drag(const Hold& hold, Vec2 point) const;
  bool Over(const SceneObject& control, Vec2 point) const;
  static void ShowPressed(const Hold& hold, bool pressed);

  InputDispatcher& input_;
  std::vector<Hold> holds_;
};

}  // namespace daub
