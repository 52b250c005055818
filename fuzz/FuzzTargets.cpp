#include "fuzz/FuzzTargets.h"

#include "engine/Log.h"

namespace daub::fuzz {

const std::vector<FuzzTarget>& FuzzTargets() {
  static const std::vector<FuzzTarget> targets{
      {"settings", RunStoredSettingsInput},    {"drive_request", RunDriveRequestInput},
      {"match_rules", RunMatchRulesInput},     {"replay", RunReplayInput},
      {"drive_session", RunDriveSessionInput},
  };
  return targets;
}

const FuzzTarget* FindFuzzTarget(std::string_view name) {
  for (const FuzzTarget& t : FuzzTargets()) {
    if (name == t.name) return &t;
  }
  return nullptr;
}

void QuietLog() {
  static const bool done = [] {
    Log::SetSink(Log::Sink::None);
    Log::SetMemoryLimit(0);
    return true;
  }();
  (void)done;
}

}  // namespace daub::fuzz
