#include "platform/PlatformJournal.h"

#include "engine/Engine.h"

namespace daub {

void RecordPlatformEvent(nlohmann::json event) {
  if (Engine* engine = Engine::CurrentOrNull()) engine->Events().Record(std::move(event));
}

EventJournal* KeptPlatformJournal() {
  Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr && engine->Events().Enabled() ? &engine->Events() : nullptr;
}

}  // namespace daub
