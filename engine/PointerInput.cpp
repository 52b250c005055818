#include "engine/PointerInput.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

PointerInput::Hold* PointerInput::Find(int pointer) {
  const auto it =
      std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.pointer == pointer; });
  return it != holds_.end() ? &*it : nullptr;
}

void PointerInput::Dispatch(Phase phase, int pointer, Vec2 point) {
  switch (phase) {
    case Phase::Press:
      Press(pointer, point);
      break;
    case Phase::Move:
      Move(pointer, point);
      break;
    case Phase::Release:
      Release(pointer, point);
      break;
  }
}

void PointerInput::Press(int pointer, Vec2 point) {
  // A press we never saw lifted (the window lost the release) is let go of first.
  if (Hold* stale = Find(pointer)) {
    ShowPressed(*stale, false);
    holds_.erase(holds_.begin() + (stale - holds_.data()));
  }
  Hold hold{pointer, Role::Tap, point, {}};
  const TapHandler handler =
      input_.Enabled() ? InputDispatcher::HandlerOf(input_.HitTest(point, TapKind::Touch)) : TapHandler{};
  const auto* button =
      handler.kind == TapHandler::Kind::Button ? handler.object->GetComponent<Button>() : nullptr;
  if (button != nullptr && button->firesOnPress) {
    input_.DispatchTap(point, TapKind::Touch);
    hold.role = Role::Done;
  } else if (handler.kind == TapHandler::Kind::Slider) {
    // The press sets the value where it lands, as a tap does, and the drag goes on from there.
    input_.DispatchTap(point, TapKind::Touch);
    hold.role = Role::Slider;
    hold.control = handler.object;
  } else if (handler.kind != TapHandler::Kind::None) {
    hold.role = Role::Button;
    hold.control = handler.object;
    ShowPressed(hold, true);
  }
  holds_.push_back(hold);
}

void PointerInput::Move(int pointer, Vec2 point) {
  const Hold* hold = Find(pointer);
  if (hold == nullptr) return;
  if (hold->role == Role::Slider) Drag(*hold, point);
  if (hold->role == Role::Button && hold->control) ShowPressed(*hold, Over(*hold->control, point));
}

void PointerInput::Release(int pointer, Vec2 point) {
  Hold* found = Find(pointer);
  if (found == nullptr) return;
  const Hold hold = *found;
  holds_.erase(holds_.begin() + (found - holds_.data()));
  switch (hold.role) {
    case Role::Done:
      return;
    case Role::Slider:
      Drag(hold, point);
      return;
    case Role::Button:
      ShowPressed(hold, false);
      // Lifted off the control (or the control went away meanwhile): nothing fires.
      if (!hold.control || !Over(*hold.control, point)) return;
      break;
    case Role::Tap:
      break;
  }
  // The tap lands where the finger went down, as a press and release in one place would.
  input_.DispatchTap(hold.pressedAt, TapKind::Touch);
}

void PointerInput::CancelAll() {
  for (const Hold& hold : holds_) ShowPressed(hold, false);
  holds_.clear();
}

bool PointerInput::Over(const SceneObject& control, Vec2 point) const {
  return InputDispatcher::HandlerOf(input_.HitTest(point, TapKind::Touch)).object == &control;
}

void PointerInput::Drag(const Hold& hold, Vec2 point) const {
  SceneObject* object = hold.control.Get();
  auto* slider = object != nullptr ? object->GetComponent<Slider>() : nullptr;
  if (slider == nullptr || !input_.Enabled() || !slider->IsActiveAndEnabled() || !slider->Interactable())
    return;
  const Rect r = input_.DrawnRect(*object);
  slider->SetValue(slider->ValueAt(r.width > 0 ? (point.x - r.x) / r.width : 0));
}

void PointerInput::ShowPressed(const Hold& hold, bool pressed) {
  SceneObject* object = hold.control.Get();
  if (auto* button = object != nullptr ? object->GetComponent<Button>() : nullptr) {
    button->SetPressed(pressed && button->CanClick());
  }
}

}  // namespace daub
