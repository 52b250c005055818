// Where the emulated phone screen sits in a renderer's output: a uniform scale and an offset,
// with bars where the aspects differ. Also maps output points back to screen points for input.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace daub {

struct Viewport {
  float scale = 1;
  float offsetX = 0;
  float offsetY = 0;
  int screenWidth = 0;
  int screenHeight = 0;

  // Fits a screen of the given size into an output, centred, keeping its aspect.
  static Viewport Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight);
  static Viewport Identity(int screenWidth, int screenHeight) { return {1, 0, 0, screenWidth, screenHeight}; }

  Vec2 ToOutput(Vec2 screenPoint) const {
    return {screenPoint.x * scale + offsetX, screenPoint.y * scale + offsetY};
  }
  // The screen point under an output point; nullopt on the bars.
  std::optional<Vec2> ToScreen(Vec2 outputPoint) const;
};

}  // namespace daub
