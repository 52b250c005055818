// Shakes the camera and the canvas holder with a strength that eases from `power` down to 0.01
// over the shake. One shake at a time: a request while one runs is dropped (ForceShake aside).
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class CamShake : public Component {
 public:
  static CamShake* instance;
  // The canvas holder moves 65 canvas units per unit of camera movement.
  static constexpr float kCanvasAmplitude = 65;

  Handle<SceneObject> camTransform;
  float decreaseFactor = 1;
  Vec3 originalPos;  // the camera's rest position
  float p = 0;       // current strength
  bool isShaking = false;
  Handle<SceneObject> canvasHolder;
  Vec3 canvasOriginalPos;  // taken once, at wake

  // Callers start it on the instance: instance->StartRoutine(instance->Shake(d, p)).
  Routine Shake(float duration, float power);
  void PublicShake(float d, float power);
  void ForceShake(float d, float power);

  void Awake() override;
  void OnDestroy() override;

 private:
  // A uniform random point inside the unit sphere, from the engine's random source.
  Vec3 RandomInsideUnitSphere();
  void Rest();

  // Counts the shakes in progress, also when one is stopped with its object.
  struct RunningGuard {
    explicit RunningGuard(int& count) : count_(count) { ++count_; }
    ~RunningGuard() { --count_; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;
    int& count_;
  };
  int runningShakes_ = 0;
};

}  // namespace daub
