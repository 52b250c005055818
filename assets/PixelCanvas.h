// A small painter's canvas for procedural art. Shapes are signed distance functions (negative
// inside) given in design units; the canvas maps units to texels and turns the distance into
// coverage, so every edge is anti-aliased analytically. Colours blend source-over in
// premultiplied floats, and only the texels inside a shape's bounds are visited.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "assets/ArtImage.h"

namespace daub {

// A straight (not premultiplied) colour, channels 0..1.
struct Rgba {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
  Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Mixes towards `o` by t (0 keeps this colour).
  Rgba Mix(const Rgba& o, float t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Rgba Scaled(float k) const { return {r * k, g * k, b * k, a}; }
  static Rgba Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
  }
};

// Bounds in design units.
struct Box {
  float x0 = 0;
  float y0 = 0;
  float x1 = 0;
  float y1 = 0;
  static Box Around(float cx, float cy, float rx, float ry) { return {cx - rx, cy - ry, cx + rx, cy + ry}; }
};

class PixelCanvas {
 public:
  // `width` x `height` texels; `unitsWide` design units span the width (the height in proportion).
  PixelCanvas(int width, int height, float unitsWide);

  int Width() const { return width_; }
  int Height() const { return height_; }
  float UnitsHigh() const { return static_cast<float>(height_) / scale_; }
  Box Whole() const { return {0, 0, static_cast<float>(width_) / scale_, UnitsHigh()}; }

  // Paints where `shape` covers. `feather` in units softens the edge (0: a crisp,
  // anti-aliased edge; more: a glow or a soft shadow).
  template <class Shape, class Paint>
  void Fill(const Box& bounds, const Shape& shape, const Paint& paint, float opacity = 1, float feather = 0) {
    Visit(bounds, shape, feather, [&](int tx, int ty, float x, float y, float coverage) {
      Blend(tx, ty, paint(x, y), coverage * opacity);
    });
  }

  // The same over the whole canvas.
  template <class Shape, class Paint>
  void Fill(const Shape& shape, const Paint& paint, float opacity = 1, float feather = 0) {
    Fill(Whole(), shape, paint, opacity, feather);
  }

  // Punches a hole: what is painted keeps (1 - coverage) of itself.
  template <class Shape>
  void Erase(const Box& bounds, const Shape& shape, float feather = 0) {
    Visit(bounds, shape, feather,
          [&](int tx, int ty, float, float, float coverage) { Keep(tx, ty, 1.0f - coverage); });
  }

  // Keeps only what lies inside `shape` (a mask over the whole canvas).
  template <class Shape>
  void Clip(const Shape& shape) {
    for (int ty = 0; ty < height_; ++ty) {
      for (int tx = 0; tx < width_; ++tx) {
        const float x = (static_cast<float>(tx) + 0.5f) / scale_;
        const float y = (static_cast<float>(ty) + 0.5f) / scale_;
        Keep(tx, ty, Coverage(shape(x, y) * scale_, 0));
      }
    }
  }

  // RGBA8, straight alpha. Fully transparent texels take the colour of painted neighbours, so
  // bilinear filtering at an edge does not pull in black.
  ArtImage ToImage(int border = 0) const;

 private:
  static float Coverage(float distanceTexels, float featherTexels) {
    if (featherTexels <= 1.0f) return std::clamp(0.5f - distanceTexels, 0.0f, 1.0f);
    const float t = std::clamp(0.5f - distanceTexels / featherTexels, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
  }
  template <class Shape, class Fn>
  void Visit(const Box& bounds, const Shape& shape, float feather, const Fn& fn) {
    const float pad = feather * 0.5f + 1.5f / scale_;
    const int tx0 = std::max(0, static_cast<int>(std::floor((bounds.x0 - pad) * scale_)));
    const int ty0 = std::max(0, static_cast<int>(std::floor((bounds.y0 - pad) * scale_)));
    const int tx1 = std::min(width_, static_cast<int>(std::ceil((bounds.x1 + pad) * scale_)));
    const int ty1 = std::min(height_, static_cast<int>(std::ceil((bounds.y1 + pad) * scale_)));
    const float featherTexels = feather * scale_;
    for (int ty = ty0; ty < ty1; ++ty) {
      const float y = (static_cast<float>(ty) + 0.5f) / scale_;
      for (int tx = tx0; tx < tx1; ++tx) {
        const float x = (static_cast<float>(tx) + 0.5f) / scale_;
        const float coverage = Coverage(shape(x, y) * scale_, featherTexels);
        if (coverage > 0) fn(tx, ty, x, y, coverage);
      }
    }
  }
  void Blend(int tx, int ty, const Rgba& c, float coverage) {
    float* p = &px_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(tx)) *
                    4];
    const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    const float keep = 1.0f - a;
    p[0] = c.r * a + p[0] * keep;
    p[1] = c.g * a + p[1] * keep;
    p[2] = c.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
  }
  void Keep(int tx, int ty, float fraction) {
    float* p = &px_[(static_cast<std::size_t>(ty) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(tx)) *
                    4];
    for (int i = 0; i < 4; ++i) p[i] *= fraction;
  }

  int width_;
  int height_;
  float scale_;
  std::vector<float> px_;  // premultiplied RGBA
};

}  // namespace daub
