// The match scene, "Game", and the empty clean-up scene, "Dummy".
#pragma once

namespace daub {

class Engine;

void BuildGameScene(Engine& engine);
void BuildDummyScene(Engine& engine);

}  // namespace daub
