// Every call the game makes on an outside service is written to the open engine's event journal,
// so the automation driver and tests can see it. Without an engine nothing is written.
#pragma once

#include <concepts>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Events.h"

namespace daub {

void RecordPlatformEvent(nlohmann::json event);

// The open engine's journal if it is kept, else null.
EventJournal* KeptPlatformJournal();

// For calls made many times a match: the event is built only when a journal is kept.
template <std::invocable MakeEvent>
void RecordPlatformEvent(MakeEvent&& makeEvent) {
  if (EventJournal* journal = KeptPlatformJournal()) journal->Record(std::forward<MakeEvent>(makeEvent)());
}

}  // namespace daub
