// Every call the game makes on an outside service is written to the open engine's event journal,
// so the automation driver and tests can see it. Without an engine nothing is written.
#pragma once

#include <nlohmann/json.hpp>

namespace daub {

void RecordPlatformEvent(nlohmann::json event);

}  // namespace daub
