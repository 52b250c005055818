#include "engine/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kElasticPeriod = 0.3f * 1.5f;
// With amplitude 1 the phase shift is a quarter period.
constexpr float kElasticShift = kElasticPeriod / 4.0f;
constexpr float kBackOvershoot = 1.70158f;

float InOutElastic(float t) {
  float u = t * 2.0f;
  if (u < 1.0f) {
    u -= 1.0f;
    return -0.5f * std::pow(2.0f, 10.0f * u) * std::sin((u - kElasticShift) * kTwoPi / kElasticPeriod);
  }
  u -= 1.0f;
  return std::pow(2.0f, -10.0f * u) * std::sin((u - kElasticShift) * kTwoPi / kElasticPeriod) * 0.5f + 1.0f;
}

float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

float OutBack(float t) {
  const float u = t - 1.0f;
  return u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot) + 1.0f;
}

// Lerp that lands exactly on `b` at the end, so a finished tween leaves the exact target.
float LerpTo(float a, float b, float e) { return e == 1.0f ? b : Lerp(a, b, e); }
Vec3 LerpTo(Vec3 a, Vec3 b, float e) {
  return {LerpTo(a.x, b.x, e), LerpTo(a.y, b.y, e), LerpTo(a.z, b.z, e)};
}

bool OwnerGone(const Handle<Component>& owner) {
  const Component* c = owner.Get();
  return c == nullptr || c->IsDestroying() || c->Object().IsDestroying();
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (!(t > 0.0f)) return 0.0f;  // also catches NaN
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InOutElastic:
      return InOutElastic(t);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::SmoothStep:
      return SmoothStep01(t);
    case Ease::OutQuad:
      return -t * (t - 2.0f);
    case Ease::InOutQuad:
      return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::OutBack:
      return OutBack(t);
  }
  return t;
}

const char* EaseName(Ease ease) {
  switch (ease) {
    case Ease::Linear:
      return "Linear";
    case Ease::InOutElastic:
      return "InOutElastic";
    case Ease::InCirc:
      return "InCirc";
    case Ease::OutBounce:
      return "OutBounce";
    case Ease::SmoothStep:
      return "SmoothStep";
    case Ease::OutQuad:
      return "OutQuad";
    case Ease::InOutQuad:
      return "InOutQuad";
    case Ease::OutBack:
      return "OutBack";
  }
  return "Unknown";
}

Sequence& Sequence::AppendValue(float from, float to, float duration, Ease ease,
                                std::function<void(float)> onUpdate) {
  Step step{duration, ease, nullptr, nullptr};
  step.apply = [from, to, onUpdate = std::move(onUpdate)](float e) {
    if (onUpdate) onUpdate(LerpTo(from, to, e));
  };
  steps_.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::AppendScale(SceneObject& target, Vec3 to, float duration, Ease ease) {
  const Handle<SceneObject> object(&target);
  auto from = std::make_shared<Vec3>(target.GetRect().localScale);
  Step step{duration, ease, nullptr, nullptr};
  step.begin = [object, from] {
    if (SceneObject* o = object.Get()) *from = o->GetRect().localScale;
  };
  step.apply = [object, from, to](float e) {
    if (SceneObject* o = object.Get()) o->EditRect()->localScale = LerpTo(*from, to, e);
  };
  steps_.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::AppendTextAlpha(Text& target, float to, float duration, Ease ease) {
  const Handle<Text> text(&target);
  auto from = std::make_shared<float>(target.GetColor().a);
  Step step{duration, ease, nullptr, nullptr};
  step.begin = [text, from] {
    if (Text* t = text.Get()) *from = t->GetColor().a;
  };
  // Overshooting curves would push alpha outside its range.
  step.apply = [text, from, to](float e) {
    if (Text* t = text.Get()) t->EditColor()->a = Clamp01(LerpTo(*from, to, e));
  };
  steps_.push_back(std::move(step));
  return *this;
}

Sequence& Sequence::AppendInterval(float duration) {
  steps_.push_back(Step{duration, Ease::Linear, nullptr, nullptr});
  return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> action) {
  onComplete_ = std::move(action);
  return *this;
}

bool Sequence::Advance(float dt) {
  if (killed_ || finished_) return true;
  double left = dt > 0.0f ? dt : 0.0;
  while (current_ < steps_.size()) {
    // Callbacks may append steps; a deque keeps this one where it is meanwhile.
    const Step& step = steps_[current_];
    if (!begun_) {
      begun_ = true;
      elapsed_ = 0;
      if (step.begin) step.begin();
    }
    const double duration = std::max(0.0f, step.duration);
    elapsed_ += left;
    const bool done = elapsed_ >= duration;
    const float progress = done ? 1.0f : static_cast<float>(elapsed_ / duration);
    if (step.apply) step.apply(Evaluate(step.ease, progress));
    if (killed_) return true;
    if (!done) return false;
    left = elapsed_ - duration;
    ++current_;
    begun_ = false;
  }
  Complete();
  return true;
}

void Sequence::Complete() {
  finished_ = true;
  // Moved out first: the action runs once even if it advances this sequence again.
  if (auto action = std::exchange(onComplete_, nullptr)) action();
}

Sequence& TweenManager::CreateSequence(Component& owner) {
  entries_.push_back(Entry{Handle<Component>(&owner), std::make_unique<Sequence>(), true});
  return *entries_.back().sequence;
}

Sequence& TweenManager::TweenValue(Component& owner, float from, float to, float duration, Ease ease,
                                   std::function<void(float)> onUpdate) {
  return CreateSequence(owner).AppendValue(from, to, duration, ease, std::move(onUpdate));
}

void TweenManager::AdvanceAll(float dt) {
  advancing_ = true;
  // Taken before the loop: sequences created by callbacks start on the next frame.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (!entry.sequence) continue;
    if (OwnerGone(entry.owner) || entry.sequence->Killed()) {
      entry.sequence.reset();
      continue;
    }
    if (std::exchange(entry.fresh, false)) continue;
    // Callbacks may grow entries_, so the entry is looked up again afterwards.
    Sequence* sequence = entry.sequence.get();
    if (sequence->Advance(dt)) entries_[i].sequence.reset();
  }
  for (std::size_t i = count; i < entries_.size(); ++i) entries_[i].fresh = false;
  std::erase_if(entries_, [](const Entry& e) { return !e.sequence; });
  advancing_ = false;
}

void TweenManager::KillOwnedBy(const Component& owner) {
  const Handle<Component> handle(const_cast<Component*>(&owner));
  for (auto& entry : entries_) {
    if (entry.sequence && entry.owner == handle) entry.sequence->Kill();
  }
}

void TweenManager::Clear() {
  // A callback may clear during Advance; the running sequence must stay alive until it returns.
  if (advancing_) {
    for (auto& entry : entries_) {
      if (entry.sequence) entry.sequence->Kill();
    }
    return;
  }
  entries_.clear();
}

}  // namespace daub
