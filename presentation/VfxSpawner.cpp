#include "presentation/VfxSpawner.h"

namespace daub {

VfxSpawner* VfxSpawner::instance = nullptr;

void VfxSpawner::Awake() {
  instance = this;
  canCreate = true;
}

void VfxSpawner::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Recording only for now: the effects helper completes the templates and the gate.
void VfxSpawner::CreateTextEffect(int, float, float, float, const std::string& name,
                                  const std::string& textToShow, bool, float, bool, SceneObject*) {
  GetEngine().Events().Record({{"text", textToShow}, {"name", name}});
}

void VfxSpawner::CreateVfx(int, float, float, float, const std::string&, float, bool, SceneObject*, bool) {}

}  // namespace daub
