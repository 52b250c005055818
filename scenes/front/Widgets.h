// Small builders for the front-end scenes' UI: images, labels, buttons and sliders placed by
// anchored position (canvas units from the parent's centre, y up) and size.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace daub {

class Engine;
class SceneObject;

namespace widgets {

// The house palette.
inline constexpr Color kInk{0.12f, 0.10f, 0.22f, 1};
inline constexpr Color kPaper{1, 1, 1, 1};
inline constexpr Color kAccent{1.0f, 0.55f, 0.15f, 1};
inline constexpr Color kCool{0.22f, 0.55f, 0.95f, 1};
inline constexpr Color kPanel{0.20f, 0.16f, 0.36f, 1};
inline constexpr Color kDim{0, 0, 0, 0.6f};

// A child stretched over its whole parent.
SceneObject& FullScreen(Engine& engine, const std::string& name, SceneObject& parent);
SceneObject& Box(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size);
Image& AddImage(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget = true);
Text& AddText(SceneObject& object, const std::string& text, float fontSize, Color color, bool bold = false);
// A picture with a Button; its label (if any) is a child named "Label".
Button& MakeButton(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                   const std::string& sprite, Color color, const std::string& label = {},
                   float fontSize = 56);
Text& MakeLabel(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                const std::string& text, float fontSize, Color color = kPaper, bool bold = false);
// A horizontal 0..1 slider: a track that takes the taps, a fill and a knob.
Slider& MakeSlider(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size);

}  // namespace widgets
}  // namespace daub
