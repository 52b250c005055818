// Animators play named states: short scripted changes of an object's look (scale, alpha,
// colour, position, active flag), defined where the scene is built. Runs on scaled time.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace daub {

struct AnimationTrack {
  enum class Property { Scale, ScaleX, ScaleY, Alpha, ColorR, ColorG, ColorB, PositionX, PositionY, Active };
  struct Key {
    float time = 0;
    float value = 0;
  };
  Property property = Property::Scale;
  std::vector<Key> keys;  // sorted by time; values are interpolated linearly
};

struct AnimationClip {
  float duration = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

class Animator : public Component {
 public:
  std::map<std::string, AnimationClip> states;

  // Starts the named state from its beginning. Unknown names are logged and ignored.
  void Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  bool IsPlaying() const { return playing_; }
  float StateTime() const { return time_; }

  void Update() override;

 private:
  void Apply(const AnimationClip& clip, float t);
  std::string current_;
  float time_ = 0;
  bool playing_ = false;
};

}  // namespace daub
