// Keeps the 3-2-1-GO readable over any board and theme: the board behind is dimmed while a step
// shows, and every step has a dark rim (offset copies drawn under it) that follows its size and
// fade.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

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
  };
  Handle<Image> dim;
  std::vector<Step> steps;

  void Update() override;

 private:
  // Whether any step can be seen now.
  bool AnyStepShown();
};

}  // namespace daub
