#include "presentation/CamShake.h"

#include "engine/Engine.h"

namespace daub {

CamShake* CamShake::instance = nullptr;

void CamShake::Awake() {
  instance = this;
  isShaking = false;
}

void CamShake::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Recording only for now: the effects helper completes the movement.
Routine CamShake::Shake(float duration, float power) {
  if (isShaking) co_return;
  GetEngine().Events().Record({{"shake", {duration, power}}});
  co_return;
}

void CamShake::PublicShake(float d, float power) { StartRoutine(Shake(d, power)); }

void CamShake::ForceShake(float d, float power) {
  isShaking = false;
  StartRoutine(Shake(d, power));
}

}  // namespace daub
