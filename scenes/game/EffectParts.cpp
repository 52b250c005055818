#include "engine/Engine.h"
#include "scenes/game/GameSceneParts.h"

namespace daub {

// Not built yet.
void BuildEffectParts(GameSceneRefs&) {}

}  // namespace daub
