#include "presentation/UITextEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace daub {
namespace {
// Rough width of a bold character in font sizes; a guess on the wide side keeps texts apart.
constexpr float kCharWidth = 0.62f;
constexpr int kMaxSteps = 6;
}  // namespace

UITextEffect::UITextEffect() { Alive().push_back(this); }

UITextEffect::~UITextEffect() { std::erase(Alive(), this); }

std::vector<UITextEffect*>& UITextEffect::Alive() {
  static std::vector<UITextEffect*> alive;
  return alive;
}

void UITextEffect::Awake() {
  t = Object().GetComponentInChildren<Text>(true);
  // The animator may sit on the label that pops, under the root that is placed.
  ani = Object().GetComponentInChildren<Animator>(true);
  hud = GetEngine().FindWithTag("HUD");
  // A text made without a parent is shown on the HUD; its spawner may place it afterwards.
  if (SceneObject* h = hud.Get(); h != nullptr && Object().Parent() == nullptr) {
    Object().SetParent(h);
    rt().anchoredPosition.x = 0;
    rt().anchoredPosition.y = 20;
  }
}

void UITextEffect::Start() {
  // Every text of the effect shows the words (a label may carry a rim or shadow copy).
  Object().ForEachComponentInChildren<Text>(true, [this](Text& text) { text.SetContent(textToShow); });
  KeepInsideTheScreen();
  StepAsideFromEarlierTexts();
  shown_ = true;
  shownAt_ = GetEngine().GetTime().time;
  if (ani) ani->Play("PopAndGoUp");
  GetEngine().Destroy(Object(), lifetime);
}

float UITextEffect::ShownY() const {
  float y = rt().anchoredPosition.y;
  if (t && &t->Object() != &Object()) y += t->Object().rect.anchoredPosition.y;
  return y;
}

float UITextEffect::HalfWidth() const {
  if (!t) return 0;
  return 0.5f * kCharWidth * t->fontSize * static_cast<float>(t->Content().size());
}

float UITextEffect::LineHeight() const { return t ? t->fontSize * 1.3f : 0; }

void UITextEffect::KeepInsideTheScreen() {
  if (maxHalfWidth <= 0 || !t) return;
  const float popped = HalfWidth() * kPopScale;
  if (popped > maxHalfWidth) {
    const float shrink = maxHalfWidth / popped;
    Object().ForEachComponentInChildren<Text>(true, [shrink](Text& text) { text.fontSize *= shrink; });
  }
  const float room = std::max(0.0f, maxHalfWidth - HalfWidth() * kPopScale);
  rt().anchoredPosition.x = std::clamp(rt().anchoredPosition.x, -room, room);
}

void UITextEffect::StepAsideFromEarlierTexts() {
  const SceneObject* parent = Object().Parent();
  if (parent == nullptr || !t) return;
  const double now = GetEngine().GetTime().time;
  // Each step may land on another text, so look again until the place is clear.
  for (int step = 0; step < kMaxSteps; ++step) {
    bool moved = false;
    for (const UITextEffect* other : Alive()) {
      // The texts that a search of this scene would find: live and shown in it.
      if (other == this || other->IsDestroying() || !other->shown_) continue;
      if (&other->GetEngine() != &GetEngine() || !other->Object().ActiveInHierarchy()) continue;
      if (other->Object().Parent() != parent || !other->t) continue;
      if (now - other->shownAt_ > kCrowdSeconds) continue;
      const float gap = std::max(LineHeight(), other->LineHeight());
      const bool crossX = std::fabs(rt().anchoredPosition.x - other->rt().anchoredPosition.x) <
                          (HalfWidth() + other->HalfWidth()) * kPopScale + kGap;
      if (!crossX || std::fabs(ShownY() - other->ShownY()) >= gap) continue;
      // Above: below the texts would cover the board's numbers.
      rt().anchoredPosition.y = other->ShownY() + gap - (ShownY() - rt().anchoredPosition.y);
      moved = true;
    }
    if (!moved) return;
  }
}

}  // namespace daub
