// The board: its frame, the cream cells, the dauber blot on a daubed cell (a splat with a check,
// so it reads without colour), the gold found-pattern cell, and the called-numbers grid cells.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class BoardArt {
 public:
  static std::optional<ArtImage> Make(std::string_view id);

  // Pieces reused by the tutorial pictures; (cx, cy) the centre, h the half size.
  static void Cell(PixelCanvas& c, float cx, float cy, float h);
  static void PatternCell(PixelCanvas& c, float cx, float cy, float h);
  static void Daub(PixelCanvas& c, float cx, float cy, float h);
  static void Frame(PixelCanvas& c, const Box& box, float radius);
};

}  // namespace daub
