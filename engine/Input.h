// The input dispatcher: turns taps (a press and release at a screen point) into button clicks.
// A tap goes to the topmost active raycast target under the point, in draw order; the nearest
// enabled button on it or its ancestors fires if it is interactable. No tap is ever lost: taps
// queued within a frame are dispatched in order at the frame's input phase.
//
// Two kinds of tap: an exact one (bots, the driver, a replayed log of them) hits the drawn
// rectangles; a touch (a person's finger or mouse, through the pointer's press, move and release)
// hits the touch rectangles, which may be larger than the art. A pointer's press and release become
// at most one tap, dispatched at the moment it acts, so a log of taps replays what a finger did.
#pragma once

#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Math.h"
#include "engine/PointerInput.h"

namespace daub {

class Engine;
class Graphic;
class SceneObject;

enum class TapKind { Exact, Touch };

struct TapResult {
  SceneObject* target = nullptr;  // the raycast target under the point
  SceneObject* fired = nullptr;   // the object whose button (or slider) took the tap
  TapKind kind = TapKind::Exact;
};

// What takes a tap on a target: the nearest enabled button, slider or dropdown on it or above it.
struct TapHandler {
  enum class Kind { None, Button, Slider, Dropdown };
  Kind kind = Kind::None;
  SceneObject* object = nullptr;
};

class InputDispatcher {
 public:
  explicit InputDispatcher(Engine& engine) : engine_(engine), pointers_(*this) {}

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Queues a tap for the next input phase.
  void QueueTap(Vec2 screenPoint, TapKind kind = TapKind::Exact);
  // Queues a pointer's press, move or release for the next input phase, in order with the taps.
  void QueuePointer(PointerInput::Phase phase, int pointer, Vec2 screenPoint);
  // Dispatches a tap now. While the dispatcher is off nothing happens.
  TapResult DispatchTap(Vec2 screenPoint, TapKind kind = TapKind::Exact);
  // The topmost raycast target at the point, whatever the dispatcher's state.
  SceneObject* HitTest(Vec2 screenPoint, TapKind kind = TapKind::Exact) const;
  // Runs the queued taps and pointer events (the frame's input phase).
  void DispatchQueued();
  std::size_t QueuedCount() const { return queued_.size(); }

  // What would take a tap on `target` (nothing when target is null).
  static TapHandler HandlerOf(SceneObject* target);
  // The screen rectangle a touch on `object` hits: its raycast target's drawn rectangle grown to
  // the target's touch size. Empty when the object takes no taps itself or is not on a canvas.
  Rect TouchRect(const SceneObject& object) const;
  // The rectangle `object` is drawn in on screen.
  Rect DrawnRect(const SceneObject& object) const;
  // The raycast target graphic on `object`, if any.
  static const Graphic* RaycastGraphic(const SceneObject& object);

  PointerInput& Pointers() { return pointers_; }
  // The kind of the tap being dispatched (Exact outside a dispatch): a control may ask more of a
  // person's touch, which can slip, than of a program's deliberate tap.
  TapKind DispatchingKind() const { return dispatching_; }

  // Raised after every dispatched tap (recorders, bots, tests), also while the dispatcher is off,
  // with an empty result. Handlers hear it in the order they subscribed.
  Event<Vec2, const TapResult&> onTap;

 private:
  struct Queued {
    bool isTap = true;
    TapKind kind = TapKind::Exact;
    PointerInput::Phase phase = PointerInput::Phase::Press;
    int pointer = 0;
    Vec2 point;
  };

  Engine& engine_;
  bool enabled_ = true;
  TapKind dispatching_ = TapKind::Exact;
  std::vector<Queued> queued_;
  PointerInput pointers_;
};

}  // namespace daub
