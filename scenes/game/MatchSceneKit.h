// Small builders for the match's scene data: anchored rectangles, images, texts and buttons.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace daub {

class Engine;
class SceneObject;

namespace kit {

// Palette of the match screen.
inline constexpr Color kInk{0.13f, 0.11f, 0.25f, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kGold{1, 0.82f, 0.25f, 1};
inline constexpr Color kPanel{0.18f, 0.16f, 0.36f, 0.96f};
inline constexpr Color kAccent{0.95f, 0.33f, 0.52f, 1};
// The columns B, I, N, G, O in the colours their balls wear (the ball art's palette).
inline constexpr Color kColumnColors[] = {{0x1E / 255.0f, 0x7F / 255.0f, 0xE0 / 255.0f, 1},
                                          {0xE2 / 255.0f, 0x3B / 255.0f, 0x3B / 255.0f, 1},
                                          {0x2E / 255.0f, 0xA8 / 255.0f, 0x4A / 255.0f, 1},
                                          {0xF7 / 255.0f, 0xA6 / 255.0f, 0x00 / 255.0f, 1},
                                          {0x8E / 255.0f, 0x3F / 255.0f, 0xC4 / 255.0f, 1}};

// An object under `parent` with one anchor point, a pivot, a position and a size.
SceneObject& Place(Engine& engine, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pivot,
                   Vec2 position, Vec2 size);
// Centred on the parent's centre.
SceneObject& Centered(Engine& engine, const std::string& name, SceneObject& parent, Vec2 position, Vec2 size);
// Covering the parent.
SceneObject& Stretch(Engine& engine, const std::string& name, SceneObject& parent);

Image& AddImage(SceneObject& object, const std::string& sprite, Color color = kWhite,
                bool raycastTarget = true);
// A panel or box background that keeps its corners at any size (nine-slice).
Image& AddBox(SceneObject& object, const std::string& sprite, Color color, bool raycastTarget = false);
Text& AddText(SceneObject& object, const std::string& text, float fontSize, Color color = kInk,
              bool bold = false, Text::Align alignment = Text::Align::Center);
Button& AddButton(SceneObject& object, std::function<void()> onClick);

// A text filling `parent`.
Text& Label(Engine& engine, const std::string& name, SceneObject& parent, const std::string& text,
            float fontSize, Color color = kInk, bool bold = false);

}  // namespace kit
}  // namespace daub
