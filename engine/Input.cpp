#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

const Graphic* RaycastGraphicOf(const SceneObject& o) {
  if (!o.MayHoldGraphic()) return nullptr;
  for (const auto& c : o.Components()) {
    if (!detail::IsA<Graphic>(c.get())) continue;
    const auto* g = static_cast<const Graphic*>(c.get());
    if (g->RaycastTarget() && g->Enabled() && !g->IsDestroying()) return g;
  }
  return nullptr;
}

}  // namespace

const Graphic* InputDispatcher::RaycastGraphic(const SceneObject& object) { return RaycastGraphicOf(object); }

void InputDispatcher::QueueTap(Vec2 screenPoint, TapKind kind) {
  queued_.push_back({.isTap = true, .kind = kind, .point = screenPoint});
}

void InputDispatcher::QueuePointer(PointerInput::Phase phase, int pointer, Vec2 screenPoint) {
  queued_.push_back({.isTap = false, .phase = phase, .pointer = pointer, .point = screenPoint});
}

void InputDispatcher::DispatchQueued() {
  if (queued_.empty()) return;
  // Taps queued by handlers wait for the next frame.
  const auto events = std::exchange(queued_, {});
  for (const Queued& e : events) {
    if (e.isTap) {
      DispatchTap(e.point, e.kind);
    } else {
      pointers_.Dispatch(e.phase, e.pointer, e.point);
    }
  }
}

namespace {

// One walk down the tree against draw order (the topmost first), carrying each object's canvas
// and frame from its parent, so a tap costs one visit per object instead of a walk to the root for
// every target. A subtree that holds no raycast target is passed by unvisited, and with a single
// canvas the first target under the point is the topmost: the walk ends there.
class HitWalk {
 public:
  HitWalk(Vec2 point, float screenWidth, float screenHeight, bool firstHitWins, bool touch)
      : point_(point),
        width_(screenWidth),
        height_(screenHeight),
        firstHitWins_(firstHitWins),
        touch_(touch) {}

  struct Under {
    const Canvas* canvas = nullptr;
    float scale = 1;
    UiLayout::Frame frame;
  };

  void Visit(SceneObject& o, const Under& parent) {
    if (done_ || o.RaycastTargetsBelow() <= 0 || !o.ActiveSelf() || o.IsDestroying()) return;
    Under here;
    if (const auto* canvas = o.MayHoldCanvas() ? o.GetComponent<Canvas>() : nullptr) {
      here.canvas = canvas;
      here.scale = UiLayout::CanvasScale(*canvas, width_, height_);
      here.frame = UiLayout::CanvasFrame(width_ / here.scale, height_ / here.scale);
    } else if (parent.canvas != nullptr) {
      // A leaf that takes no taps (most texts) needs no frame of its own.
      const Graphic* target = RaycastGraphicOf(o);
      if (target == nullptr && o.ChildCount() == 0) return;
      here.canvas = parent.canvas;
      here.scale = parent.scale;
      here.frame = UiLayout::ChildFrame(parent.frame, o.GetRect());
      VisitChildren(o, here);  // drawn over their parent
      if (target != nullptr) Consider(o, *target, here);
      return;
    }
    VisitChildren(o, here);
    if (here.canvas == nullptr) return;
    if (const Graphic* target = RaycastGraphicOf(o)) Consider(o, *target, here);
  }

  SceneObject* Best() const { return best_; }

 private:
  void VisitChildren(const SceneObject& o, const Under& here) {
    for (std::size_t i = o.ChildCount(); i-- > 0 && !done_;) {
      SceneObject& child = *o.Child(i);
      if (child.RaycastTargetsBelow() > 0) Visit(child, here);
    }
  }

  void Consider(SceneObject& o, const Graphic& target, const Under& here) {
    if (done_) return;
    // Something scaled down to nothing (a button before it pops in) is not there to be tapped.
    const Rect rect = UiLayout::ScreenRectOf(
        touch_ ? UiLayout::GrownFrame(here.frame, target.GetTouchArea()) : here.frame, here.scale, height_);
    if (rect.width <= 0 || rect.height <= 0 || !rect.Contains(point_)) return;
    // Later in draw order is on top, and this walk meets it first; a canvas with a higher sort
    // order is above all of a lower one.
    if (best_ == nullptr || here.canvas->sortOrder > bestOrder_) {
      best_ = &o;
      bestOrder_ = here.canvas->sortOrder;
      done_ = firstHitWins_;
    }
  }

  Vec2 point_;
  float width_;
  float height_;
  bool firstHitWins_;
  bool touch_;
  bool done_ = false;
  SceneObject* best_ = nullptr;
  int bestOrder_ = 0;
};

}  // namespace

SceneObject* InputDispatcher::HitTest(Vec2 point, TapKind kind) const {
  const auto& screen = engine_.GetScreen();
  // Under one canvas every target shares its sort order, so the topmost is the first met.
  HitWalk walk(point, static_cast<float>(screen.width), static_cast<float>(screen.height),
               engine_.CanvasCount() <= 1, kind == TapKind::Touch);
  for (std::size_t i = engine_.RootCount(); i-- > 0;) walk.Visit(*engine_.Root(i), {});
  return walk.Best();
}

TapHandler InputDispatcher::HandlerOf(SceneObject* target) {
  // A handler that cannot act still takes the tap, so nothing behind it reacts.
  for (SceneObject* o = target; o != nullptr; o = o->Parent()) {
    if (const auto* button = o->GetComponent<Button>(); button != nullptr && button->Enabled())
      return {TapHandler::Kind::Button, o};
    if (const auto* slider = o->GetComponent<Slider>(); slider != nullptr && slider->Enabled())
      return {TapHandler::Kind::Slider, o};
    if (const auto* dropdown = o->GetComponent<Dropdown>(); dropdown != nullptr && dropdown->Enabled())
      return {TapHandler::Kind::Dropdown, o};
  }
  return {};
}

Rect InputDispatcher::DrawnRect(const SceneObject& object) const {
  const auto& screen = engine_.GetScreen();
  return UiLayout::ScreenRect(object, static_cast<float>(screen.width), static_cast<float>(screen.height));
}

Rect InputDispatcher::TouchRect(const SceneObject& object) const {
  const Graphic* target = RaycastGraphicOf(object);
  if (target == nullptr) return {};
  const auto& screen = engine_.GetScreen();
  return UiLayout::ScreenRect(object, static_cast<float>(screen.width), static_cast<float>(screen.height),
                              target->GetTouchArea());
}

TapResult InputDispatcher::DispatchTap(Vec2 point, TapKind kind) {
  TapResult result;
  result.kind = kind;
  if (!enabled_) {
    onTap.Raise(point, result);
    return result;
  }
  result.target = HitTest(point, kind);
  const TapHandler handler = HandlerOf(result.target);
  // A handler may dispatch a tap of its own: the kind is put back after it.
  const TapKind outer = std::exchange(dispatching_, kind);
  SceneObject* o = handler.object;
  switch (handler.kind) {
    case TapHandler::Kind::Button:
      if (o->GetComponent<Button>()->Click()) result.fired = o;
      break;
    case TapHandler::Kind::Slider:
      if (auto* slider = o->GetComponent<Slider>(); slider->Interactable()) {
        const Rect r = DrawnRect(*o);
        slider->SetValue(slider->ValueAt(r.width > 0 ? (point.x - r.x) / r.width : 0));
        result.fired = o;
      }
      break;
    case TapHandler::Kind::Dropdown:
      if (auto* dropdown = o->GetComponent<Dropdown>();
          dropdown->Interactable() && !dropdown->Options().empty()) {
        dropdown->SetValue((dropdown->Value() + 1) % static_cast<int>(dropdown->Options().size()));
        result.fired = o;
      }
      break;
    case TapHandler::Kind::None:
      break;
  }
  dispatching_ = outer;
  onTap.Raise(point, result);
  return result;
}

}  // namespace daub
