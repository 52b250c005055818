#include "scenes/game/CountdownBackdrop.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/match/GameManager.h"

namespace daub {
namespace {
// Bit for bit, as memcmp would answer, but inline: the compare runs for every step every frame.
template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(std::uint32_t) == 0);
  constexpr std::size_t kWords = sizeof(T) / sizeof(std::uint32_t);
  std::uint32_t x[kWords];
  std::uint32_t y[kWords];
  std::memcpy(x, &a, sizeof(T));
  std::memcpy(y, &b, sizeof(T));
  for (std::size_t i = 0; i < kWords; ++i) {
    if (x[i] != y[i]) return false;
  }
  return true;
}
}  // namespace

Text* CountdownBackdrop::TextOf(const SceneObject& object, Handle<Text>& cache) {
  // Components are only ever added after the others, so the first text stays the first while
  // it lives.
  if (Text* text = cache.Get()) return text;
  Text* text = object.GetComponent<Text>();
  cache = text;
  return text;
}

bool CountdownBackdrop::AnyStepShown() {
  bool shown = false;
  for (Step& s : steps) {
    const SceneObject* step = s.step.Get();
    const Text* text = step != nullptr ? TextOf(*step, s.text) : nullptr;
    if (text == nullptr) continue;
    // Compared bit for bit, so the rim gets exactly what it would have been given.
    if (!s.rimSet || !SameBits(s.rimScale, step->GetRect().localScale) ||
        !SameBits(s.rimAlpha, text->GetColor().a)) {
      s.rimSet = true;
      s.rimScale = step->GetRect().localScale;
      s.rimAlpha = text->GetColor().a;
      s.rimTexts.resize(s.rim.size());
      for (std::size_t i = 0; i < s.rim.size(); ++i) {
        if (SceneObject* rim = s.rim[i].Get()) {
          rim->EditRect()->localScale = step->GetRect().localScale;
          if (Text* rimText = TextOf(*rim, s.rimTexts[i]))
            rimText->EditColor()->a = text->GetColor().a * 0.9f;
        }
      }
    }
    shown = shown || (text->GetColor().a > 0.01f && step->GetRect().localScale.x > 0.01f);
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
  image->EditColor()->a = image->GetColor().a < target ? std::min(target, image->GetColor().a + step)
                                                       : std::max(target, image->GetColor().a - step);
  image->SetEnabled(image->GetColor().a > 0);
  // Once the match's clock runs and the countdown's tweens are over, no step shows again and
  // the dim is gone: nothing is left to follow until something changes under the panel.
  if (!shown && image->GetColor().a == 0 && GameManager::instance != nullptr && GameManager::gameIsStarted &&
      GetEngine().Tweens().Count() == 0)
    SleepUntilChanged();
}

}  // namespace daub
