// The builders every screen is made of: rectangles placed by anchor (canvas units from the
// anchor, y up), stretched layers, images, texts, labels and buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"
#include "ui/Palette.h"

namespace daub {

class Engine;
class SceneObject;

namespace kit {

// The least a finger should have to aim at: 48 CSS px on a phone 360 CSS px wide, whose 3 px each
// make the 1080-unit canvas exactly its width, is 144 units; a little over that.
inline constexpr float kTouchSize = 150;
// Grows what a touch on `object` hits to at least `size` (its own units) about its centre, moved
// by `offset`, whatever the art's size. Exact taps (bots, the driver) still hit the art.
void SetTouchSize(SceneObject& object, Vec2 size = {kTouchSize, kTouchSize}, Vec2 offset = {0, 0});

// An object under `parent` with one anchor point, a pivot, a position and a size.
SceneObject& Place(Engine& engine, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pivot,
                   Vec2 position, Vec2 size);
// Centred on the parent's centre.
SceneObject& Centered(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size);
// A layer covering the parent, less `margin` on every side.
SceneObject& Stretch(Engine& engine, const std::string& name, SceneObject& parent, float margin = 0);

Image& AddImage(SceneObject& object, const std::string& sprite, Color color = palette::kWhite,
                bool raycastTarget = true);
// A panel or box background that keeps its corners at any size (nine-slice).
Image& AddBox(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget = false);
Text& AddText(SceneObject& object, const std::string& text, float fontSize, Color color = palette::kInk,
              bool bold = false, Text::Align alignment = Text::Align::Center);
// A button on `object`; a touch on it hits at least kTouchSize square (SetTouchSize).
Button& AddButton(SceneObject& object, std::function<void()> onClick);

// A text filling `parent`.
Text& Label(Engine& engine, const std::string& name, SceneObject& parent, const std::string& text,
            float fontSize, Color color = palette::kInk, bool bold = false);
// A text centred at `position`.
Text& MakeLabel(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                const std::string& text, float fontSize, Color color = palette::kWhite, bool bold = false);
// A picture with a Button centred at `position`; its label (if any) is a child named "Label".
Button& MakeButton(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size,
                   const std::string& sprite, Color color, const std::string& label = {},
                   float fontSize = 56);

}  // namespace kit
}  // namespace daub
