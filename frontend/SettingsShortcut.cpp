#include "frontend/SettingsShortcut.h"

#include "engine/Engine.h"

namespace daub {

void SettingsShortcut::Update() {
  Engine& engine = GetEngine();
  SleepUntilKeyOrChanged();
  if (!engine.WasPlayerKeyPressed(kKey) || !engine.Input().Enabled()) return;
  const bool isOpen = panel && panel->ActiveInHierarchy();
  Press(isOpen ? closeButton.Get() : openButton.Get());
}

bool SettingsShortcut::Press(Button* button) {
  if (button == nullptr || !button->Object().ActiveInHierarchy()) return false;
  const Screen& screen = GetEngine().GetScreen();
  const Rect rect = UiLayout::ScreenRect(button->Object(), static_cast<float>(screen.width),
                                         static_cast<float>(screen.height));
  // Whatever a tap at the button's centre would reach must be the button itself or part of it.
  for (SceneObject* o = GetEngine().Input().HitTest(rect.Center()); o != nullptr; o = o->Parent()) {
    if (o == &button->Object()) return button->Click();
  }
  return false;
}

}  // namespace daub
