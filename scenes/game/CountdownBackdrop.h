// Keeps the 3-2-1-GO readable over any board and theme: the board behind is dimmed while a step
// shows, and every step has a dark rim (offset copies drawn under it) that follows its size and
// fade. It sleeps once the match's clock runs with the countdown over.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class Image;
class SceneObject;
class Text;

class CountdownBackdrop : public Component {
 public:
  static constexpr float kDimAlpha = 0.45f;
  static constexpr float kFadePerSecond = 3.0f;

  struct Step {
    Handle<SceneObject> step;              // the step the countdown pops and fades
    std::vector<Handle<SceneObject>> rim;  // its rim copies
    // The texts of the step and of its rim, found on first use: looking components up on
    // two dozen objects every frame of a match cost more than the rest of the frame's work.
    Handle<Text> text;
    std::vector<Handle<Text>> rimTexts;
    // What the rim was last given: most frames the step stands still and the rim is left be.
    bool rimSet = false;
    Vec3 rimScale;
    float rimAlpha = 0;
  };
  Handle<Image> dim;
  std::vector<Step> steps;

  void Update() override;

 private:
  // Whether any step can be seen now.
  bool AnyStepShown();
  // The object's text, remembered in `cache` while it lives.
  static Text* TextOf(const SceneObject& object, Handle<Text>& cache);
};

}  // namespace daub
