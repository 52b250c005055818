// Tweening: a float, a scale or a text's alpha over a duration with a named easing curve, and
// sequences that run steps one after another with a completion action. Tweens run on scaled
// time, advance once per frame after routines and delayed calls, and end with their owner.
//
// A sequence is owned by the TweenManager and freed once it ends, is killed or its owner is gone;
// keep a Handle<Sequence> (never the reference) to reach it on a later frame.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class Component;
class SceneObject;
class Text;

// Penner's curves; InOutElastic uses the common period 0.45 and amplitude 1, OutBack overshoot
// 1.70158. Elastic and back curves leave [0, 1] on the way.
enum class Ease { Linear, InOutElastic, InCirc, OutBounce, SmoothStep, OutQuad, InOutQuad, OutBack };
// Eased value of t, with t clamped to [0, 1]; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

class Sequence : public Tracked {
 public:
  // Runs `onUpdate` with a value going from `from` to `to`.
  Sequence& AppendValue(float from, float to, float duration, Ease ease, std::function<void(float)> onUpdate);
  // Scales the object from its scale when the step begins to `target`. A destroyed target is
  // skipped.
  Sequence& AppendScale(SceneObject& target, Vec3 to, float duration, Ease ease);
  // Fades the text's colour alpha from its value when the step begins to `to`.
  Sequence& AppendTextAlpha(Text& target, float to, float duration, Ease ease);
  Sequence& AppendInterval(float duration);
  // Runs once, when the last step completes (not when the sequence is killed).
  Sequence& OnComplete(std::function<void()> action);
  bool Finished() const { return finished_; }
  void Kill() { killed_ = true; }
  bool Killed() const { return killed_; }

  // Advances by dt; returns true when the sequence has ended. Time left over when a step
  // completes goes to the next step; a step of duration 0 completes at once.
  bool Advance(float dt);

 private:
  struct Step {
    float duration = 0;
    Ease ease = Ease::Linear;
    std::function<void()> begin;       // captures the start value
    std::function<void(float)> apply;  // eased progress 0..1
  };
  void Complete();

  std::deque<Step> steps_;  // callbacks may append while one runs
  std::size_t current_ = 0;
  double elapsed_ = 0;  // in the current step
  bool begun_ = false;  // the current step has captured its start value
  bool finished_ = false;
  bool killed_ = false;
  std::function<void()> onComplete_;
};

class TweenManager {
 public:
  // A new, empty sequence owned by `owner`; it starts advancing on the next frame.
  Sequence& CreateSequence(Component& owner);
  // One value tween, as a sequence of one step.
  Sequence& TweenValue(Component& owner, float from, float to, float duration, Ease ease,
                       std::function<void(float)> onUpdate);
  // Advances every live tween; drops those whose owner is gone without calling them. Most
  // frames have none, and then this is one compare.
  void Advance(float dt) {
    if (!entries_.empty()) AdvanceAll(dt);
  }
  // Kills every sequence of `owner` (no completion actions run).
  void KillOwnedBy(const Component& owner);
  std::size_t Count() const { return entries_.size(); }
  void Clear();

 private:
  struct Entry {
    Handle<Component> owner;
    std::unique_ptr<Sequence> sequence;
    bool fresh = true;  // created since the last Advance began: waits for the next frame
  };
  void AdvanceAll(float dt);

  std::vector<Entry> entries_;
  bool advancing_ = false;
};

}  // namespace daub
