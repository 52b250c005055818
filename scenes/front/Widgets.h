// The front-end's own control on top of the scene kit: the settings panel's slider.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace daub {

class Engine;
class SceneObject;

namespace widgets {

// A horizontal 0..1 slider: a track that takes the taps, a fill and a knob.
Slider& MakeSlider(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size);

}  // namespace widgets
}  // namespace daub
