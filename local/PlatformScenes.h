// The local tournament platform's own screens: its lobby and its results.
#pragma once

namespace daub {

class Engine;

void BuildPlatformLobbyScene(Engine& engine);
void BuildPlatformResultsScene(Engine& engine);
void RegisterPlatformScenes(Engine& engine);

}  // namespace daub
