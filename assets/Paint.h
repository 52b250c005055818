// Paints for PixelCanvas::Fill: a colour as a function of the position in design units.
#pragma once

#include <algorithm>
#include <cmath>

#include "assets/PixelCanvas.h"
#include "assets/Sdf.h"

namespace daub {

class Paint {
 public:
  static auto Solid(Rgba c) {
    return [c](float, float) { return c; };
  }
  // From c0 at y0 to c1 at y1, held beyond.
  static auto Vertical(float y0, Rgba c0, float y1, Rgba c1) {
    return [=](float, float y) { return c0.Mix(c1, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
  }
  static auto Horizontal(float x0, Rgba c0, float x1, Rgba c1) {
    return [=](float x, float) { return c0.Mix(c1, std::clamp((x - x0) / (x1 - x0), 0.0f, 1.0f)); };
  }
  // c0 at (cx, cy) to c1 at distance r, held beyond.
  static auto Radial(float cx, float cy, float r, Rgba c0, Rgba c1) {
    return [=](float x, float y) { return c0.Mix(c1, std::clamp(Sdf::Len(x - cx, y - cy) / r, 0.0f, 1.0f)); };
  }
};

}  // namespace daub
