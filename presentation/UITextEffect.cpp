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
    Object().EditRect()->anchoredPosition.x = 0;
    Object().EditRect()->anchoredPosition.y = 20;
  }
}

void UITextEffect::Start() {
  // Every text of the effect shows the words (a label may carry a rim or shadow copy).
  Object().ForEachComponentInChildren<Text>(true, [this](Text& text) { text.SetContent(textToShow); });
  KeepInsideTheScreen();
  StepAsideFromEarlierTexts();
  SizeBacking();
  shown_ = true;
  shownAt_ = GetEngine().GetTime().time;
  if (ani) ani->Play("PopAndGoUp");
  GetEngine().Destroy(Object(), lifetime);
}

float UITextEffect::ShownY() const {
  float y = rt().anchoredPosition.y;
  if (t && &t->Object() != &Object()) y += t->Object().GetRect().anchoredPosition.y;
  return y;
}

float UITextEffect::HalfWidth() const {
  if (!t) return 0;
  return 0.5f * kCharWidth * t->FontSize() * static_cast<float>(t->Content().size());
}

float UITextEffect::LineHeight() const { return t ? t->FontSize() * 1.3f : 0; }

void UITextEffect::KeepInsideTheScreen() {
  if (maxHalfWidth <= 0 || !t) return;
  const float popped = HalfWidth() * kPopScale;
  if (popped > maxHalfWidth) {
    const float shrink = maxHalfWidth / popped;
    Object().ForEachComponentInChildren<Text>(
        true, [shrink](Text& text) { text.SetFontSize(text.FontSize() * shrink); });
  }
  const float room = std::max(0.0f, maxHalfWidth - HalfWidth() * kPopScale);
  Object().EditRect()->anchoredPosition.x = std::clamp(rt().anchoredPosition.x, -room, room);
}

void UITextEffect::StepAsideFromEarlierTexts() {
  if (Object().Parent() == nullptr || !t) return;
  // Each step may land on something else, so look again until the place is clear.
  for (int step = 0; step < kMaxSteps; ++step) {
    if (!StepBelowKeptClear() && !StepBelowEarlierText()) return;
  }
}

bool UITextEffect::StepBelowKeptClear() {
  SceneObject& parent = *Object().Parent();
  const Screen& screen = GetEngine().GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  const float halfHeight = LineHeight() * 0.5f * kPopScale;
  const float left = rt().anchoredPosition.x - (HalfWidth() + kBackingPadding) * kPopScale;
  const float right = rt().anchoredPosition.x + (HalfWidth() + kBackingPadding) * kPopScale;
  const float bottom = rt().anchoredPosition.y - halfHeight;
  const float top = rt().anchoredPosition.y + halfHeight + rise;  // as high as it will rise
  for (SceneObject* kept : GetEngine().FindObjectsWithTag(kKeepClearTag)) {
    const Rect r = UiLayout::ScreenRect(*kept, w, h);
    if (r.width <= 0 || r.height <= 0) continue;
    // Its corners in the HUD's units (y up).
    const Vec2 a = UiLayout::ScreenToLocal(parent, {r.x, r.y + r.height}, w, h);
    const Vec2 b = UiLayout::ScreenToLocal(parent, {r.x + r.width, r.y}, w, h);
    if (right <= a.x || left >= b.x || top <= a.y || bottom >= b.y) continue;
    Object().EditRect()->anchoredPosition.y = a.y - kVerticalGap - halfHeight - rise;
    return true;
  }
  return false;
}

bool UITextEffect::StepBelowEarlierText() {
  const SceneObject* parent = Object().Parent();
  const double now = GetEngine().GetTime().time;
  for (const UITextEffect* other : Alive()) {
    // The texts that a search of this scene would find: live and shown in it.
    if (other == this || other->IsDestroying() || !other->shown_) continue;
    if (&other->GetEngine() != &GetEngine() || !other->Object().ActiveInHierarchy()) continue;
    if (other->Object().Parent() != parent || !other->t) continue;
    if (now - other->shownAt_ > kCrowdSeconds) continue;
    // Both rise alike from here on, so where they are now is where they stay apart.
    const float gap = (std::max(LineHeight(), other->LineHeight()) + kVerticalGap) * kPopScale;
    // Backings and all: each is drawn that much wider than its words.
    const float apart = (HalfWidth() + other->HalfWidth() + 2 * kBackingPadding) * kPopScale + kGap;
    const bool crossX = std::fabs(rt().anchoredPosition.x - other->rt().anchoredPosition.x) < apart;
    if (!crossX || std::fabs(ShownY() - other->ShownY()) >= gap) continue;
    // Beside it first, on the side it was asked for, where the HUD has room (a grade and its
    // points read as one line); else below: above is what the HUD keeps clear.
    const float side = rt().anchoredPosition.x >= other->rt().anchoredPosition.x ? 1.0f : -1.0f;
    const float beside = other->rt().anchoredPosition.x + side * apart;
    const bool roomBeside = maxHalfWidth <= 0 || std::fabs(beside) + HalfWidth() * kPopScale <= maxHalfWidth;
    if (!movedBeside_ && roomBeside) {
      Object().EditRect()->anchoredPosition.x = beside;
      movedBeside_ = true;
      return true;
    }
    Object().EditRect()->anchoredPosition.y = other->ShownY() - gap - (ShownY() - rt().anchoredPosition.y);
    return true;
  }
  return false;
}

void UITextEffect::SizeBacking() {
  SceneObject* backing = Object().FindDescendant("Backing");
  if (backing == nullptr || !t) return;
  backing->EditRect()->sizeDelta = {2 * (HalfWidth() + kBackingPadding), LineHeight()};
}

}  // namespace daub
