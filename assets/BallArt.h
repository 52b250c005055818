// The called balls: glossy spheres in their column's colour with a white centre disc, on which
// the renderer writes the letter and the number.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class BallArt {
 public:
  // "ball/B" .. "ball/O".
  static std::optional<ArtImage> Make(std::string_view id);
  // Column 0..4 (B I N G O): blue, red, green, amber, purple.
  static Rgba ColumnColour(int column);
  static void Draw(PixelCanvas& c, float cx, float cy, float r, int column);
  // A ball with its writing on, as a called ball looks in play (for pictures of the game).
  static void DrawCalled(PixelCanvas& c, float cx, float cy, float r, int number);
};

}  // namespace daub
