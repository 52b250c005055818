// Tweening: a float, a scale or a text's alpha over a duration with a named easing curve, and
// sequences that run steps one after another with a completion action. Tweens run on scaled
// time, advance once per frame after routines and delayed calls, and end with their owner.
#pragma once

#include <cstdint>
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

enum class Ease { Linear, InOutElastic, InCirc, OutBounce, SmoothStep, OutQuad, InOutQuad, OutBack };
// Eased value of t in [0, 1].
float Evaluate(Ease ease, float t);
const char* EaseName(Ease ease);

class Sequence {
 public:
  // Runs `onUpdate` with a value going from `from` to `to`.
  Sequence& AppendValue(float from, float to, float duration, Ease ease, std::function<void(float)> onUpdate);
  // Scales the object from its scale when the step begins to `target`.
  Sequence& AppendScale(SceneObject& target, Vec3 to, float duration, Ease ease);
  // Fades the text's colour alpha from its value when the step begins to `to`.
  Sequence& AppendTextAlpha(Text& target, float to, float duration, Ease ease);
  Sequence& AppendInterval(float duration);
  Sequence& OnComplete(std::function<void()> action);
  bool Finished() const { return finished_; }
  void Kill() { killed_ = true; }
  bool Killed() const { return killed_; }

  // Advances by dt; returns true when the sequence has ended.
  bool Advance(float dt);

 private:
  struct Step {
    float duration = 0;
    Ease ease = Ease::Linear;
    std::function<void()> begin;       // captures the start value
    std::function<void(float)> apply;  // eased progress 0..1
  };
  std::vector<Step> steps_;
  std::size_t current_ = 0;
  float elapsed_ = 0;
  bool begun_ = false;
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
  // Advances every live tween; drops those whose owner is gone.
  void Advance(float dt);
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    Handle<Component> owner;
    std::unique_ptr<Sequence> sequence;
  };
  std::vector<Entry> entries_;
};

}  // namespace daub
