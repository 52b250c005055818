#include "scenes/game/CellDaubMark.h"

#include "engine/SceneObject.h"

namespace daub {

bool CellDaubMark::FindParts() {
  const SceneObject& cell = Object();
  button_ = cell.GetComponent<Button>();
  if (!button_ || cell.ChildCount() < 2) return false;
  numberObject_ = cell.Child(0);
  number_ = cell.Child(0)->GetComponent<Text>();
  mark_ = cell.Child(1);
  image_ = cell.Child(1)->GetComponent<Image>();
  return true;
}

void CellDaubMark::Update() {
  const Button* button = button_.Get();
  const SceneObject* numberObject = numberObject_.Get();
  SceneObject* mark = mark_.Get();
  if (button == nullptr || numberObject == nullptr || mark == nullptr) {
    if (!FindParts()) return;
    button = button_.Get();
    numberObject = numberObject_.Get();
    mark = mark_.Get();
  }
  const Text* number = number_.Get();
  Image* image = image_.Get();
  const bool markShown = mark->ActiveSelf();
  if (image != nullptr && markShown && !button->Interactable()) image->SetEnabled(true);

  const bool blotShown = image != nullptr && image->Enabled() && markShown;
  const bool numberShown = numberObject->ActiveSelf();
  if (Text* onBlot = daubNumber.Get()) {
    onBlot->SetEnabled(blotShown && numberShown);
    if (number != nullptr && onBlot->Content() != number->Content()) onBlot->SetContent(number->Content());
  }
  if (Text* onPattern = patternNumber.Get()) {
    // The found-pattern look is the only one that hides the number.
    const bool pattern = !numberShown;
    if (onPattern->Object().ActiveSelf() != pattern) onPattern->Object().SetActive(pattern);
    if (number != nullptr && onPattern->Content() != number->Content())
      onPattern->SetContent(number->Content());
  }
  // Every daub path changes the cell through its button, its number or its blot, whose setters
  // mark the cell changed.
  SleepUntilChanged();
}

}  // namespace daub
