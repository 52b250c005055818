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
  // Nearly every frame finds the fill as it was laid out: that is a few compares, inline, with the
  // work of laying it out apart.
  const Image* image = image_.Get();
  const SceneObject* track = Object().Parent();
  if (image != nullptr && track != nullptr && laidOutAny_ && image->FillAmount() == laidOut_.amount &&
      track->GetRect().sizeDelta.x == laidOut_.width && track->GetRect().sizeDelta.y == laidOut_.height &&
      margin == laidOut_.margin && image->Enabled() == laidOutEnabled_)
    return;
  LayOut();
}

void SlicedBarFill::LayOut() {
  SceneObject& o = Object();
  // Components are only ever added after the others, so the first image stays the first while it
  // lives.
  Image* image = image_.Get();
  if (image == nullptr) {
    image = o.GetComponent<Image>();
    image_ = image;
    laidOutAny_ = false;
  }
  const SceneObject* track = o.Parent();
  if (image == nullptr || track == nullptr) return;
  const Inputs inputs{image->FillAmount(), track->GetRect().sizeDelta.x, track->GetRect().sizeDelta.y,
                      margin};
  // Laid out from these already, and nothing else writes the fill's rectangle or the image's switch.
  const bool enabled = image->Enabled();
  if (laidOutAny_ && inputs == laidOut_ && enabled == laidOutEnabled_) return;
  laidOut_ = inputs;
  laidOutAny_ = true;
  const float share = Share(inputs.amount, inputs.width, inputs.height, margin);
  {
    const auto rect = o.EditRect();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {share, 1};
    rect->sizeDelta = {-2 * margin, -2 * margin};
  }
  // An empty bar shows its track only, not a sliver.
  if (enabled != (share > 0)) image->SetEnabled(share > 0);
  laidOutEnabled_ = image->Enabled();
}

}  // namespace daub
