#include "engine/Animator.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace daub {

const AnimationClip& SharedClip::Empty() {
  static const AnimationClip empty;
  return empty;
}

void Animator::Play(const std::string& state) {
  const auto it = states.find(state);
  if (it == states.end()) {
    Log::Warning("Animator on " + Object().Name() + " has no state " + state);
    return;
  }
  current_ = state;
  clip_ = it->second;
  time_ = 0;
  playing_ = true;
  WakeUp();
  Apply(clip_.Get(), 0);
}

void Animator::Update() {
  // Most animators stand still most of the time; Play wakes them.
  if (!playing_) {
    SleepUntilChanged();
    return;
  }
  const AnimationClip& clip = clip_.Get();
  time_ += GetEngine().GetTime().deltaTime;
  if (clip.loop && clip.duration > 0) {
    while (time_ > clip.duration) time_ -= clip.duration;
  } else if (time_ >= clip.duration) {
    time_ = clip.duration;
    playing_ = false;
  }
  Apply(clip, time_);
}

Graphic* Animator::ColoredGraphic() {
  if (Graphic* g = graphic_.Get()) return g;
  Graphic* g = Object().GetComponent<Graphic>();
  graphic_ = g;
  return g;
}

void Animator::Apply(const AnimationClip& clip, float t) {
  SceneObject& o = Object();
  // Every track is set on every frame, even one that holds still: other code may set the same
  // property between frames, and the clip has the last word while it plays.
  for (const auto& track : clip.tracks) {
    const float v = track.Sample(t);
    using P = AnimationTrack::Property;
    switch (track.property) {
      case P::Scale:
        o.EditRect()->localScale.x = v;
        o.EditRect()->localScale.y = v;
        break;
      case P::ScaleX:
        o.EditRect()->localScale.x = v;
        break;
      case P::ScaleY:
        o.EditRect()->localScale.y = v;
        break;
      case P::Alpha:
        o.SetAlpha(v);
        break;
      case P::ColorR:
      case P::ColorG:
      case P::ColorB:
        if (Graphic* g = ColoredGraphic()) {
          const auto color = g->EditColor();
          float& channel = track.property == P::ColorR   ? color->r
                           : track.property == P::ColorG ? color->g
                                                         : color->b;
          channel = v;
        }
        break;
      case P::PositionX:
        o.EditRect()->anchoredPosition.x = v;
        break;
      case P::PositionY:
        o.EditRect()->anchoredPosition.y = v;
        break;
      case P::Active:
        o.SetActive(v >= 0.5f);
        break;
    }
  }
}

}  // namespace daub
