// The game's scenes, registered by name with their builders. The platform's own screens come
// from the platform that shows them (local/PlatformScenes.h on the desktop).
#pragma once

namespace daub {

class Engine;

void RegisterScenes(Engine& engine);

}  // namespace daub
