// Shared strokes of the art: glossy discs and pills, soft shadows, little glyphs. Painters draw
// onto a canvas at a place and size, so the tutorial pictures can reuse the game's own pieces.
#pragma once

#include "assets/PixelCanvas.h"
#include "assets/Sdf.h"

namespace daub {

class ArtKit {
 public:
  // A soft round shadow under a disc.
  static void DiscShadow(PixelCanvas& c, float cx, float cy, float r, float alpha = 0.35f);
  // A glossy sphere-like disc in `base`, lit from the top left.
  static void GlossyDisc(PixelCanvas& c, float cx, float cy, float r, Rgba base);
  // A rounded box with a darker lip at the bottom and a gloss on its upper half.
  static void GlossyBox(PixelCanvas& c, float cx, float cy, float hw, float hh, float radius, Rgba top,
                        Rgba bottom, float lip);
  // A white plus sign.
  static void Plus(PixelCanvas& c, float cx, float cy, float size, float stroke, Rgba colour);
  // A check mark with a dark edge so it reads on any colour.
  static void Check(PixelCanvas& c, float cx, float cy, float size, float stroke, Rgba colour);
  // A four-pointed sparkle.
  static void Sparkle(PixelCanvas& c, float cx, float cy, float r, Rgba colour);
  // A soft round glow.
  static void Glow(PixelCanvas& c, float cx, float cy, float r, Rgba colour);
  // A small deterministic hash in [0, 1), for scattering shapes the same way every time.
  static float Hash(int i, int salt);
};

}  // namespace daub
