// The four booster icons, each a coloured badge with its own symbol (a clock with a plus,
// "x2", a target, a ball with a plus), and the empty slot they sit in.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class BoosterArt {
 public:
  static std::optional<ArtImage> Make(std::string_view id);
  // Booster `kind` 0..3 as a badge of radius r.
  static void Draw(PixelCanvas& c, int kind, float cx, float cy, float r);
  static void Slot(PixelCanvas& c, float cx, float cy, float r);
  static Rgba KindColour(int kind);
};

}  // namespace daub
