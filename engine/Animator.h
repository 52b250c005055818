// Animators play named states: short scripted changes of an object's look (scale, alpha,
// colour, position, active flag), defined where the scene is built. Runs on scaled time.
// A clip never changes once made (a state is changed by putting another clip in its place), so
// the animators of every object made from one template share one clip instead of each copying its
// tracks. Play holds on to the state's clip: a change to `states` shows from the next Play on, and
// a state replaced or erased while it plays leaves the playing clip alive.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class Graphic;

struct AnimationTrack {
  enum class Property { Scale, ScaleX, ScaleY, Alpha, ColorR, ColorG, ColorB, PositionX, PositionY, Active };
  struct Key {
    float time = 0;
    float value = 0;
  };
  Property property = Property::Scale;
  std::vector<Key> keys;  // sorted by time; values are interpolated linearly

  // The value at time t: the first key's before it, the last key's after it. Sampled for every
  // track of a playing clip on every frame, so it stays in the header.
  float Sample(float t) const {
    if (keys.empty()) return 0;
    // Most frames of a clip find most tracks past their last key.
    if (t > keys.back().time) return keys.back().value;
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
};

struct AnimationClip {
  float duration = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

// A clip shared by whoever holds it, read only. Made from a clip (which it takes over) or from
// another holder's; an empty one reads as a clip of no length and no tracks.
class SharedClip {
 public:
  SharedClip() = default;
  SharedClip(AnimationClip clip)  // NOLINT(google-explicit-constructor): states are set from clips
      : clip_(std::make_shared<const AnimationClip>(std::move(clip))) {}
  const AnimationClip& Get() const { return clip_ ? *clip_ : Empty(); }
  // Whether two holders share one clip.
  bool SameAs(const SharedClip& other) const { return clip_ == other.clip_; }

 private:
  static const AnimationClip& Empty();
  std::shared_ptr<const AnimationClip> clip_;
};

class Animator : public Component {
 public:
  std::map<std::string, SharedClip> states;

  // Starts the named state from its beginning. Unknown names are logged and ignored.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  float StateTime() const { return time_; }

  void Update() override;

 private:
  void Apply(const AnimationClip& clip, float t);
  Graphic* ColoredGraphic();
  std::string current_;
  SharedClip clip_;          // the playing state's
  Handle<Graphic> graphic_;  // what colour tracks change, found once
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace daub
