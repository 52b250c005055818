#include "scenes/game/SlicedBarFill.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

float SlicedBarFill::Share(float amount, float width, float height, float margin) {
  if (amount <= 0 || width <= 0) return 0;
  const float inner = std::max(0.0f, height - 2 * margin);
  const float least = std::min(1.0f, (inner + 2 * margin) / width);
  return std::clamp(amount, least, 1.0f);
}

void SlicedBarFill::Update() {
  SceneObject& o = Object();
  auto* image = o.GetComponent<Image>();
  const SceneObject* track = o.Parent();
  if (image == nullptr || track == nullptr) return;
  const float share = Share(image->fillAmount, track->rect.sizeDelta.x, track->rect.sizeDelta.y, margin);
  o.rect.anchorMin = {0, 0};
  o.rect.anchorMax = {share, 1};
  o.rect.sizeDelta = {-2 * margin, -2 * margin};
  // An empty bar shows its track only, not a sliver.
  if (image->Enabled() != (share > 0)) image->SetEnabled(share > 0);
}

}  // namespace daub
