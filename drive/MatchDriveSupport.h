// The driver's match pieces: the match delegate for `beginMatch`, the `until` conditions
// ballsCalled, clockStarted and gameFinished, and the state sections "match", "balls",
// "boards", "score" and the match's keys of "ui". Each section is written by its own file.
#pragma once

#include <nlohmann/json.hpp>

namespace daub {

class Engine;
struct DriveRegistry;

void InstallMatchDriveSupport(DriveRegistry& registry);

// The sections, null outside the game scene. They read the match's read model as last filled:
// the state refills it before it collects them (MatchReadModel::Refresh()).
nlohmann::json MatchStateSection(Engine& engine);
nlohmann::json BallsStateSection(Engine& engine);
nlohmann::json BoardsStateSection(Engine& engine);
nlohmann::json ScoreStateSection(Engine& engine);
nlohmann::json MatchUiKeys(Engine& engine);

}  // namespace daub
