/*
 * Moves the camera and the canvas holder by random offsets each frame, then puts both back.
 * PublicShake and ForceShake start Shake as a routine; isShaking turns away a second request,
 * while runningShakes_ counts the routines still alive. Rest undoes the offsets, so both rest
 * positions must be known before the first offset is written.
 */
#include "presentation/CamShake.h"

#include "engine/Engine.h"

namespace daub {

CamShake* CamShake::instance = nullptr;

void CamShake::Awake() {
  instance = this;
  isShaking = false;
  camTransform = &Object();
  originalPos = Object().GetRect().anchoredPosition;
  if (SceneObject* holder = canvasHolder.Get()) canvasOriginalPos = holder->GetRect().anchoredPosition;
}

void CamShake::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Draws points in the cube from -1 to 1 until one falls inside the sphere. About 52 in 100 do, so
// the number of values taken from the engine's random source varies.
Vec3 CamShake::RandomInsideUnitSphere() {
  Pcg32& random = GetEngine().Random();
  for (;;) {
    const Vec3 v{random.NextFloat() * 2 - 1, random.NextFloat() * 2 - 1, random.NextFloat() * 2 - 1};
    if (v.x * v.x + v.y * v.y + v.z * v.z <= 1) return v;
  }
}

void CamShake::Rest() {
  if (SceneObject* cam = camTransform.Get()) {
    cam->EditRect()->anchoredPosition.x = originalPos.x;
    cam->EditRect()->anchoredPosition.y = originalPos.y;
  }
  isShaking = false;
  if (SceneObject* holder = canvasHolder.Get()) holder->EditRect()->anchoredPosition = canvasOriginalPos;
}

Routine CamShake::Shake(float duration, float power) {
  if (isShaking) co_return;
  isShaking = true;
  GetEngine().Events().Record([&] { return nlohmann::json{{"shake", {duration, power}}}; });
  // A forced shake beside a running one keeps the true rest position, or the camera would come
  // to rest where the first shake had pushed it.
  if (SceneObject* cam = camTransform.Get(); cam != nullptr && runningShakes_ == 0) {
    originalPos = cam->GetRect().anchoredPosition;
  }
  // Counts itself only after the check above; any earlier, the count would never be 0 there.
  const RunningGuard running(runningShakes_);
  float t = 0;
  while (t < duration) {
    t += GetEngine().GetTime().deltaTime * decreaseFactor;
    const float s = SmoothStep01(t / duration);
    // With power 5, s = 0.5 gives 0.005 + 2.5 = 2.505. A duration of 0 or less skips the loop, so
    // t / duration never divides by zero.
    p = 0.01f * s + power * (1 - s);
    if (SceneObject* cam = camTransform.Get()) {
      const float a = RandomInsideUnitSphere().x;
      const float b = RandomInsideUnitSphere().y;
      cam->EditRect()->anchoredPosition.x = originalPos.x + a * p;
      cam->EditRect()->anchoredPosition.y = originalPos.y + b * p;
    }
    if (SceneObject* holder = canvasHolder.Get()) {
      const float c = RandomInsideUnitSphere().x;
      const float d = RandomInsideUnitSphere().y;
      holder->EditRect()->anchoredPosition = {canvasOriginalPos.x + c * p * kCanvasAmplitude,
                                              canvasOriginalPos.y + d * p * kCanvasAmplitude,
                                              canvasOriginalPos.z};
    }
    co_await NextFrame{};
  }
  Rest();
}

void CamShake::PublicShake(float d, float power) { StartRoutine(Shake(d, power)); }

void CamShake::ForceShake(float d, float power) {
  // Cleared so that Shake's first test lets this one in.
  isShaking = false;
  StartRoutine(Shake(d, power));
}

}  // namespace daub
