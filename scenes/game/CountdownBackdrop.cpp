#include "scenes/game/CountdownBackdrop.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

bool CountdownBackdrop::AnyStepShown() {
  bool shown = false;
  for (const Step& s : steps) {
    const SceneObject* step = s.step.Get();
    const Text* text = step != nullptr ? step->GetComponent<Text>() : nullptr;
    if (text == nullptr) continue;
    for (const Handle<SceneObject>& handle : s.rim) {
      if (SceneObject* rim = handle.Get()) {
        rim->rect.localScale = step->rect.localScale;
        if (Text* rimText = rim->GetComponent<Text>()) rimText->color.a = text->color.a * 0.9f;
      }
    }
    shown = shown || (text->color.a > 0.01f && step->rect.localScale.x > 0.01f);
  }
  return shown;
}

void CountdownBackdrop::Update() {
  const bool shown = AnyStepShown();
  Image* image = dim.Get();
  if (image == nullptr) return;
  // Unscaled: the dim follows what the eye sees, whatever the game's time scale.
  const float step = kFadePerSecond * GetEngine().GetTime().unscaledDeltaTime;
  const float target = shown ? kDimAlpha : 0.0f;
  image->color.a = image->color.a < target ? std::min(target, image->color.a + step)
                                           : std::max(target, image->color.a - step);
  image->SetEnabled(image->color.a > 0);
}

}  // namespace daub
