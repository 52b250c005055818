#include "engine/Input.h"

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

bool IsRaycastTarget(const SceneObject& o) {
  for (const auto& c : o.Components()) {
    if (!detail::IsA<Graphic>(c.get())) continue;
    const auto* g = static_cast<const Graphic*>(c.get());
    if (g->raycastTarget && g->Enabled() && !g->IsDestroying()) return true;
  }
  return false;
}

}  // namespace

void InputDispatcher::QueueTap(Vec2 screenPoint) { queued_.push_back(screenPoint); }

void InputDispatcher::DispatchQueued() {
  if (queued_.empty()) return;
  // Taps queued by handlers wait for the next frame.
  const auto taps = std::exchange(queued_, {});
  for (const Vec2& p : taps) DispatchTap(p);
}

SceneObject* InputDispatcher::HitTest(Vec2 point) const {
  const auto& screen = engine_.GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  SceneObject* best = nullptr;
  int bestOrder = 0;
  engine_.VisitTree([&](SceneObject& o) {
    if (!o.ActiveSelf() || o.IsDestroying()) return false;
    if (!IsRaycastTarget(o)) return true;
    const Canvas* canvas = UiLayout::FindCanvas(o);
    if (canvas == nullptr) return true;
    // Something scaled down to nothing (a button before it pops in) is not there to be tapped.
    const Rect rect = UiLayout::ScreenRect(o, w, h);
    if (rect.width <= 0 || rect.height <= 0 || !rect.Contains(point)) return true;
    // Later in draw order is on top; a canvas with a higher sort order is above all of a lower one.
    if (best == nullptr || canvas->sortOrder >= bestOrder) {
      best = &o;
      bestOrder = canvas->sortOrder;
    }
    return true;
  });
  return best;
}

TapResult InputDispatcher::DispatchTap(Vec2 point) {
  TapResult result;
  if (!enabled_) {
    if (onTap) onTap(point, result);
    return result;
  }
  result.target = HitTest(point);
  // The tap goes to the nearest enabled handler on the target or its ancestors; a handler that
  // cannot act still takes the tap, so nothing behind it reacts.
  for (SceneObject* o = result.target; o != nullptr; o = o->Parent()) {
    if (auto* button = o->GetComponent<Button>(); button != nullptr && button->Enabled()) {
      if (button->Click()) result.fired = o;
      break;
    }
    if (auto* slider = o->GetComponent<Slider>(); slider != nullptr && slider->Enabled()) {
      if (slider->interactable) {
        const auto& screen = engine_.GetScreen();
        const Rect r =
            UiLayout::ScreenRect(*o, static_cast<float>(screen.width), static_cast<float>(screen.height));
        slider->SetValue(slider->ValueAt(r.width > 0 ? (point.x - r.x) / r.width : 0));
        result.fired = o;
      }
      break;
    }
    if (auto* dropdown = o->GetComponent<Dropdown>(); dropdown != nullptr && dropdown->Enabled()) {
      if (dropdown->interactable && !dropdown->options.empty()) {
        dropdown->SetValue((dropdown->Value() + 1) % static_cast<int>(dropdown->options.size()));
        result.fired = o;
      }
      break;
    }
  }
  if (onTap) onTap(point, result);
  return result;
}

}  // namespace daub
