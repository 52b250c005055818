// Shakes the camera and the canvas holder with a strength that eases out over the shake.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class CamShake : public Component {
 public:
  static CamShake* instance;

  float decreaseFactor = 1;
  float p = 0;
  bool isShaking = false;
  Handle<SceneObject> canvasHolder;

  // Callers start it on the instance: instance->StartRoutine(instance->Shake(d, p)).
  Routine Shake(float duration, float power);
  void PublicShake(float d, float power);
  void ForceShake(float d, float power);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
