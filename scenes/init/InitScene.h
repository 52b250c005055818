// The start-up scene, "Init".
#pragma once

namespace daub {

class Engine;

void BuildInitScene(Engine& engine);

}  // namespace daub
