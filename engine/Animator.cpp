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
  // Most animators stand still most of the time; Play wakes them. Nothing else can set them going,
  // so what changes under a still one (a ball's timer ring) need not wake it.
  if (!playing_) {
    SleepUntilWoken();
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
  // One edit for every track of the rectangle: the object is marked once, if anything moved.
  const auto rect = o.EditRect();
  // Every track is set on every frame, even one that holds still: other code may set the same
  // property between frames, and the clip has the last word while it plays.
  for (const auto& track : clip.tracks) {
    const float v = track.Sample(t);
    using P = AnimationTrack::Property;
    switch (track.property) {
      case P::Scale:
        rect->localScale.x = v;
        rect->localScale.y = v;
        break;
      case P::ScaleX:
        rect->localScale.x = v;
        break;
      case P::ScaleY:
        rect->localScale.y = v;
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
        rect->anchoredPosition.x = v;
        break;
      case P::PositionY:
        rect->anchoredPosition.y = v;
        break;
      case P::Active:
        o.SetActive(v >= 0.5f);
        break;
    }
  }
}

}  // namespace daub
