#include "scenes/game/ButtonStateTint.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

void ButtonStateTint::Update() {
  const auto* button = GetComponent<Button>();
  auto* image = GetComponent<Image>();
  if (button == nullptr || image == nullptr) return;
  image->SetColor(button->Interactable() ? interactableColor : chosenColor);
  // Whoever switches the button's taps marks the object changed, which wakes this.
  SleepUntilChanged();
}

}  // namespace daub
