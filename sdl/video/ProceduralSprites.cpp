#include "sdl/video/ProceduralSprites.h"

#include <algorithm>
#include <cmath>

namespace daub {
namespace {

// Fills a white sprite whose alpha is the coverage given by a signed distance (negative inside).
template <class Distance>
SpritePixels FromDistance(int width, int height, int border, Distance distance) {
  SpritePixels s;
  s.width = width;
  s.height = height;
  s.border = border;
  s.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      const std::size_t i =
          (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
      s.rgba[i + 0] = 255;
      s.rgba[i + 1] = 255;
      s.rgba[i + 2] = 255;
      s.rgba[i + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
    }
  }
  return s;
}

}  // namespace

std::optional<SpritePixels> ProceduralSprites::Make(std::string_view id) {
  if (id == "circle") return Circle(128);
  if (id == "ring") return Ring(128, 14);
  if (id == "rounded") return RoundedRect(96, 28);
  return std::nullopt;
}

SpritePixels ProceduralSprites::Fallback() { return RoundedRect(96, 28); }

SpritePixels ProceduralSprites::Circle(int diameter) {
  const float r = static_cast<float>(diameter) * 0.5f;
  return FromDistance(diameter, diameter, diameter / 2,
                      [r](float x, float y) { return std::hypot(x - r, y - r) - (r - 0.5f); });
}

SpritePixels ProceduralSprites::Ring(int diameter, float thickness) {
  const float r = static_cast<float>(diameter) * 0.5f;
  const float mid = r - 0.5f - thickness * 0.5f;
  return FromDistance(diameter, diameter, diameter / 2, [r, mid, thickness](float x, float y) {
    return std::fabs(std::hypot(x - r, y - r) - mid) - thickness * 0.5f;
  });
}

SpritePixels ProceduralSprites::RoundedRect(int size, int radius) {
  const float half = static_cast<float>(size) * 0.5f;
  const float rad = static_cast<float>(radius);
  return FromDistance(size, size, radius, [half, rad](float x, float y) {
    // Distance to a box shrunk by the radius, minus the radius: the usual rounded-box field.
    const float qx = std::fabs(x - half) - (half - 0.5f - rad);
    const float qy = std::fabs(y - half) - (half - 0.5f - rad);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - rad;
  });
}

}  // namespace daub
