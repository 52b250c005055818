#include "presentation/ParticleManager.h"

namespace daub {

ParticleManager* ParticleManager::instance = nullptr;

void ParticleManager::Awake() {
  instance = this;
  canCreate = true;
}

void ParticleManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Recording only for now: the effects helper completes the templates and the gate.
void ParticleManager::CreateParticle(int pID, float, float, float, float, bool, SceneObject*) {
  GetEngine().Events().Record({{"particle", pID}});
}

}  // namespace daub
