/*
 * Sends a scene opened without the tagged audio object to "Init".
 */
#include "frontend/InitLoader.h"

#include "engine/Engine.h"

namespace daub {

void InitLoader::Awake() {
  if (GetEngine().FindWithTag("AudioManager") == nullptr) GetEngine().LoadScene("Init");
}

}  // namespace daub
