// Keeps a slider's fill and knob where its value is.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class SliderLook : public Component {
 public:
  Handle<Slider> slider;
  Handle<SceneObject> fill;
  Handle<SceneObject> knob;
  float width = 0;  // of the track, in canvas units

  void Update() override;
};

}  // namespace daub
