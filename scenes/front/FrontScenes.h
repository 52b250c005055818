// The start-up scene "Init" and the main menu "Menu".
#pragma once

namespace daub {

class Engine;

void BuildInitScene(Engine& engine);
void BuildMenuScene(Engine& engine);

}  // namespace daub
