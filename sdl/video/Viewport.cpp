#include "sdl/video/Viewport.h"

#include <algorithm>

namespace daub {

Viewport Viewport::Fit(int screenWidth, int screenHeight, int outputWidth, int outputHeight) {
  Viewport v;
  v.screenWidth = screenWidth;
  v.screenHeight = screenHeight;
  if (screenWidth <= 0 || screenHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return v;
  const float sw = static_cast<float>(screenWidth);
  const float sh = static_cast<float>(screenHeight);
  v.scale = std::min(static_cast<float>(outputWidth) / sw, static_cast<float>(outputHeight) / sh);
  v.offsetX = (static_cast<float>(outputWidth) - sw * v.scale) * 0.5f;
  v.offsetY = (static_cast<float>(outputHeight) - sh * v.scale) * 0.5f;
  return v;
}

std::optional<Vec2> Viewport::ToScreen(Vec2 outputPoint) const {
  if (scale <= 0) return std::nullopt;
  const Vec2 p{(outputPoint.x - offsetX) / scale, (outputPoint.y - offsetY) / scale};
  if (p.x < 0 || p.y < 0 || p.x > static_cast<float>(screenWidth) || p.y > static_cast<float>(screenHeight)) {
    return std::nullopt;
  }
  return p;
}

}  // namespace daub
