// Everything a match starts from besides its inputs: the platform's match record, the stored
// settings, the engine's random stream and clock, the screen, and how the platform and the ad
// service will answer. Taken when a match begins, and put back before a replay, so that the
// replay begins exactly where the recorded match did. A simulated match names only what it
// sets (the record, the random seed) and keeps what the start-up gave for the rest.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "platform/ads/LocalAdService.h"
#include "platform/tournament/MatchInfo.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

struct MatchStart {
  MatchInfo match;
  std::optional<std::map<std::string, SettingsStore::Value>> settings;
  std::optional<Pcg32::State> engineRandom;
  std::optional<Time> time;
  Screen screen;
  bool devMode = false;
  // The desktop's own platform and ad service (`daub play`, `drive --local-platform`) rather than
  // the scripted ones: they show screens of their own, which a replay must show too.
  bool localPlatform = false;
  ScriptedTournament::SubmitBehaviour submit = ScriptedTournament::SubmitBehaviour::Success;
  float submitDelay = ScriptedTournament::kDefaultSubmitDelay;
  LocalAdService::LoadOutcome adsLoad = LocalAdService::LoadOutcome::Ok;
  LocalAdService::ShowOutcome adsShow = LocalAdService::ShowOutcome::Completed;

  // The state of a running engine and its services, as a match begins with `match`.
  static MatchStart Capture(Engine& engine, const ScriptedTournament& tournament, const LocalAdService& ads,
                            const MatchInfo& match);
  // Puts back everything it holds but the match record (the caller begins the match with it).
  void Apply(Engine& engine, ScriptedTournament& tournament, LocalAdService& ads) const;

  // A screen as the log writes it, and back (throws std::invalid_argument naming the field).
  static nlohmann::json ScreenToJson(const Screen& screen);
  static Screen ScreenFromJson(const nlohmann::json& json, const std::string& field);

  // Only a complete start (as Capture takes it) can be written.
  nlohmann::json ToJson() const;
  // Throws std::invalid_argument naming the field that is missing or wrong.
  static MatchStart FromJson(const nlohmann::json& json);
};

}  // namespace daub
