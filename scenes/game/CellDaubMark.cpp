#include "scenes/game/CellDaubMark.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

void CellDaubMark::Update() {
  const SceneObject& cell = Object();
  const auto* button = cell.GetComponent<Button>();
  if (button == nullptr || cell.ChildCount() < 2) return;
  SceneObject* mark = cell.Child(1);
  if (!mark->ActiveSelf()) return;
  if (auto* image = mark->GetComponent<Image>(); image != nullptr && !button->interactable)
    image->SetEnabled(true);
}

}  // namespace daub
