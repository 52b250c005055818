/*
 * Paints the two particle sprites on small canvases, and returns no image for an unknown id.
 */
#include "assets/EffectArt.h"

#include "assets/Paint.h"
#include "assets/PixelCanvas.h"
#include "assets/Sdf.h"

namespace daub {

std::optional<ArtImage> EffectArt::Make(std::string_view id) {
  if (id == "fx/star") {
    PixelCanvas c(64, 64, 64);
    // The soft disc goes down first, so the crisp star lies on its glow.
    c.Fill([](float x, float y) { return Sdf::Circle(x, y, 32, 32, 12); }, Paint::Solid(Rgba{1, 1, 1, 1}),
           0.45f, 26);
    c.Fill([](float x, float y) { return Sdf::Star(x, y, 32, 33, 27, 12, 5); },
           Paint::Solid(Rgba{1, 1, 1, 1}));
    return c.ToImage();
  }
  if (id == "fx/confetti") {
    PixelCanvas c(32, 20, 32);
    // Shaded only in grey, so a tint keeps its hue along the strip.
    c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 16, 10, 14, 8, 3); },
           Paint::Vertical(2, Rgba{1, 1, 1, 1}, 18, Rgba{0.78f, 0.78f, 0.78f, 1}));
    return c.ToImage();
  }
  return std::nullopt;
}

}  // namespace daub
