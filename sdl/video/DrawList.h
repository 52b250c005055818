// What one frame draws: a flat list of image, text and particle commands in screen pixels,
// in draw order. Built from the scene tree by DrawListBuilder and painted by SdlPainter; it knows
// nothing of SDL, so tests can read where things land without a renderer.
//
// Commands point into the scene's components (sprite ids, strings, particles) instead of copying
// them, so a list is only valid until the scene next changes: build it, paint it, drop it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Particles.h"
#include "engine/Ui.h"

namespace daub {

class SceneObject;

struct DrawCommand {
  enum class Kind { Image, Text, Particles };

  Kind kind = Kind::Image;
  const SceneObject* object = nullptr;
  Rect rect;                   // screen pixels, origin top left, y down
  float rotation = 0;          // degrees, counter-clockwise on screen, about the rect's centre
  Color color;                 // alpha already multiplied by the subtree's alpha
  float pixelsPerUnit = 1;     // screen pixels per canvas unit at this object
  int canvasOrder = 0;         // sort order of the canvas it belongs to
  std::uint32_t sequence = 0;  // position in tree order

  // Image.
  const std::string* sprite = nullptr;  // empty id: a plain rectangle
  Image::Type imageType = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  float spriteScale = 1;  // screen pixels per sprite texel for sliced borders

  // Text.
  const std::string* text = nullptr;
  float fontPixels = 0;
  Text::Align alignment = Text::Align::Center;
  bool bold = false;

  // Particles: positions are canvas units relative to `rect`'s centre, y up.
  const std::vector<ParticleSystem::Particle>* particles = nullptr;

  std::string_view Sprite() const {
    return sprite != nullptr ? std::string_view(*sprite) : std::string_view();
  }
  std::string_view String() const { return text != nullptr ? std::string_view(*text) : std::string_view(); }
};

class DrawList {
 public:
  // Keeps the storage, so a steady scene allocates nothing from frame to frame.
  void Clear() {
    commands_.clear();
    width_ = 0;
    height_ = 0;
  }
  void SetScreen(int width, int height) {
    width_ = width;
    height_ = height;
  }
  DrawCommand& Add() {
    DrawCommand& c = commands_.emplace_back();
    c.sequence = static_cast<std::uint32_t>(commands_.size() - 1);
    return c;
  }
  // Canvas sort order first, tree order within it; sorts in place (no allocation).
  void SortByCanvasOrder();

  int ScreenWidth() const { return width_; }
  int ScreenHeight() const { return height_; }
  const std::vector<DrawCommand>& Commands() const { return commands_; }
  std::size_t Size() const { return commands_.size(); }
  std::size_t Capacity() const { return commands_.capacity(); }

  // Text commands whose string equals `text`, in draw order.
  std::vector<const DrawCommand*> FindTexts(std::string_view text) const;
  // The first command drawn for `object`, or null.
  const DrawCommand* FindFor(const SceneObject& object) const;

 private:
  std::vector<DrawCommand> commands_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace daub
