/*
 * Sets up the float canvas and converts it to an 8-bit image. ToImage first undoes the
 * premultiplied alpha of painted texels, then spreads their colour two texels outwards into the
 * unpainted ones, whose alpha stays 0.
 */
#include "assets/PixelCanvas.h"

namespace daub {

// One scale, in texels per unit, serves both axes, so `unitsWide` must not be 0.
PixelCanvas::PixelCanvas(int width, int height, float unitsWide)
    : width_(width),
      height_(height),
      scale_(static_cast<float>(width) / unitsWide),
      px_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f) {}

ArtImage PixelCanvas::ToImage(int border) const {
  ArtImage out;
  out.width = width_;
  out.height = height_;
  out.border = border;
  const std::size_t n = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
  out.rgba.assign(n * 4, 0);
  std::vector<std::uint8_t> painted(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const float a = px_[i * 4 + 3];
    // Alpha this low would round to 0 anyway (255 / 512 + 0.5 is below 1), and the skip keeps the
    // division below away from zero.
    if (a <= 1.0f / 512.0f) continue;
    painted[i] = 1;
    // Divides by alpha and scales to bytes in one step: 0.25 at alpha 0.5 becomes 127.5, stored as
    // 128.
    const float k = 255.0f / a;
    for (std::size_t c = 0; c < 3; ++c) {
      out.rgba[i * 4 + c] = static_cast<std::uint8_t>(std::clamp(px_[i * 4 + c] * k, 0.0f, 255.0f) + 0.5f);
    }
    out.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::min(a, 1.0f) * 255.0f + 0.5f);
  }
  // Two passes of edge bleeding: enough for bilinear filtering.
  std::vector<std::uint8_t> next;
  for (int pass = 0; pass < 2; ++pass) {
    // New marks go into a copy, so a texel filled in this pass is no source until the next.
    next = painted;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i =
            static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
        if (painted[i] != 0) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(height_ - 1, y + 1); ++ny) {
          for (int nx = std::max(0, x - 1); nx <= std::min(width_ - 1, x + 1); ++nx) {
            const std::size_t j = static_cast<std::size_t>(ny) * static_cast<std::size_t>(width_) +
                                  static_cast<std::size_t>(nx);
            if (painted[j] == 0) continue;
            for (std::size_t c = 0; c < 3; ++c) sum[c] += out.rgba[j * 4 + c];
            ++count;
          }
        }
        if (count == 0) continue;
        for (std::size_t c = 0; c < 3; ++c) out.rgba[i * 4 + c] = static_cast<std::uint8_t>(sum[c] / count);
        next[i] = 1;
      }
    }
    painted.swap(next);
  }
  return out;
}

}  // namespace daub
