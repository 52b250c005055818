// The themes' mascots, friendly round characters built from simple shapes: Bubbles the fish
// (theme 0), Sugar the cat (theme 1) and Zip the alien (theme 2).
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class MascotArt {
 public:
  static std::optional<ArtImage> Make(std::string_view id);
  // Draws mascot `theme` in a 100-unit frame centred at (cx, cy), scaled by k.
  static void Draw(PixelCanvas& c, int theme, float cx, float cy, float k);
};

}  // namespace daub
