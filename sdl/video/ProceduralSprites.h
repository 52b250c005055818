// Simple white shapes drawn in code, tinted by each image's colour: "circle", "ring" and
// "rounded" (a rounded rectangle, also the fallback for ids nobody knows yet). Anti-aliased
// by coverage, so they stay smooth when scaled.
#pragma once

#include <optional>
#include <string_view>

#include "sdl/video/SpritePixels.h"

namespace daub {

class ProceduralSprites {
 public:
  // The shape for `id`, or nullopt for an id that is not one of ours.
  static std::optional<SpritePixels> Make(std::string_view id);
  // The shape drawn for an id no provider knows.
  static SpritePixels Fallback();

  static SpritePixels Circle(int diameter);
  static SpritePixels Ring(int diameter, float thickness);
  static SpritePixels RoundedRect(int size, int radius);
};

}  // namespace daub
