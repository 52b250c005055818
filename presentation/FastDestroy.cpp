/*
 * Hands its object to the engine's delayed Destroy, without its own timer.
 */
#include "presentation/FastDestroy.h"

#include "engine/Engine.h"

namespace daub {

void FastDestroy::Start() { GetEngine().Destroy(Object(), delay); }

}  // namespace daub
