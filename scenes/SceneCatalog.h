// Every scene of the game, registered by name with its builder.
#pragma once

namespace daub {

class Engine;

void RegisterScenes(Engine& engine);

}  // namespace daub
