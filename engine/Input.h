// The input dispatcher: turns taps (a press and release at a screen point) into button clicks.
// A tap goes to the topmost active raycast target under the point, in draw order; the nearest
// enabled button on it or its ancestors fires if it is interactable. No tap is ever lost: taps
// queued within a frame are dispatched in order at the frame's input phase.
#pragma once

#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Math.h"

namespace daub {

class Engine;
class SceneObject;

struct TapResult {
  SceneObject* target = nullptr;  // the raycast target under the point
  SceneObject* fired = nullptr;   // the object whose button (or slider) took the tap
};

class InputDispatcher {
 public:
  explicit InputDispatcher(Engine& engine) : engine_(engine) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Queues a tap for the next input phase.
  void QueueTap(Vec2 screenPoint);
  // Dispatches a tap now. While the dispatcher is off nothing happens.
  TapResult DispatchTap(Vec2 screenPoint);
  // The topmost raycast target at the point, whatever the dispatcher's state.
  SceneObject* HitTest(Vec2 screenPoint) const;
  // Runs the queued taps (the frame's input phase).
  void DispatchQueued();
  std::size_t QueuedCount() const { return queued_.size(); }

  // Raised after every dispatched tap (recorders, bots, tests), also while the dispatcher is off,
  // with an empty result. Handlers hear it in the order they subscribed.
  Event<Vec2, const TapResult&> onTap;

 private:
  Engine& engine_;
  bool enabled_ = true;
  std::vector<Vec2> queued_;
};

}  // namespace daub
