#include "scenes/game/CellDaubMark.h"

#include "engine/SceneObject.h"

namespace daub {

void CellDaubMark::Update() {
  const SceneObject& cell = Object();
  const auto* button = cell.GetComponent<Button>();
  if (button == nullptr || cell.ChildCount() < 2) return;
  const SceneObject* numberObject = cell.Child(0);
  const auto* number = numberObject->GetComponent<Text>();
  SceneObject* mark = cell.Child(1);
  auto* image = mark->GetComponent<Image>();
  if (image != nullptr && mark->ActiveSelf() && !button->interactable) image->SetEnabled(true);

  const bool blotShown = image != nullptr && image->Enabled() && mark->ActiveSelf();
  if (daubNumber) {
    daubNumber->SetEnabled(blotShown && numberObject->ActiveSelf());
    if (number != nullptr && daubNumber->text != number->text) daubNumber->text = number->text;
  }
  if (patternNumber) {
    // The found-pattern look is the only one that hides the number.
    const bool pattern = !numberObject->ActiveSelf();
    if (patternNumber->Object().ActiveSelf() != pattern) patternNumber->Object().SetActive(pattern);
    if (number != nullptr && patternNumber->text != number->text) patternNumber->text = number->text;
  }
}

}  // namespace daub
