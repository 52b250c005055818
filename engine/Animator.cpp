#include "engine/Animator.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace daub {
namespace {

float Sample(const AnimationTrack& track, float t) {
  const auto& keys = track.keys;
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float u = span > 0 ? (t - keys[i - 1].time) / span : 1;
      return Lerp(keys[i - 1].value, keys[i].value, u);
    }
  }
  return keys.back().value;
}

}  // namespace

void Animator::Play(const std::string& state) {
  if (!states.contains(state)) {
    Log::Warning("Animator on " + Object().Name() + " has no state " + state);
    return;
  }
  current_ = state;
  time_ = 0;
  playing_ = true;
  WakeUp();
  Apply(states.at(state), 0);
}

void Animator::Update() {
  // Most animators stand still most of the time; Play wakes them.
  if (!playing_) {
    SleepUntilChanged();
    return;
  }
  const auto it = states.find(current_);
  if (it == states.end()) {
    playing_ = false;
    return;
  }
  const AnimationClip& clip = it->second;
  time_ += GetEngine().GetTime().deltaTime;
  if (clip.loop && clip.duration > 0) {
    while (time_ > clip.duration) time_ -= clip.duration;
  } else if (time_ >= clip.duration) {
    time_ = clip.duration;
    playing_ = false;
  }
  Apply(clip, time_);
}

void Animator::Apply(const AnimationClip& clip, float t) {
  SceneObject& o = Object();
  for (const auto& track : clip.tracks) {
    const float v = Sample(track, t);
    using P = AnimationTrack::Property;
    switch (track.property) {
      case P::Scale:
        o.rect.localScale.x = v;
        o.rect.localScale.y = v;
        break;
      case P::ScaleX:
        o.rect.localScale.x = v;
        break;
      case P::ScaleY:
        o.rect.localScale.y = v;
        break;
      case P::Alpha:
        o.alpha = v;
        break;
      case P::ColorR:
      case P::ColorG:
      case P::ColorB:
        if (auto* g = o.GetComponent<Graphic>()) {
          float& channel = track.property == P::ColorR   ? g->color.r
                           : track.property == P::ColorG ? g->color.g
                                                         : g->color.b;
          channel = v;
        }
        break;
      case P::PositionX:
        o.rect.anchoredPosition.x = v;
        break;
      case P::PositionY:
        o.rect.anchoredPosition.y = v;
        break;
      case P::Active:
        o.SetActive(v >= 0.5f);
        break;
    }
  }
}

}  // namespace daub
