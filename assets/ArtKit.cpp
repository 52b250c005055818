/*
 * Builds small glyphs and glossy shapes by stacking fills on a canvas, each fill pairing a
 * distance function with a paint. Distances are negative inside a shape, and later fills cover
 * earlier ones, so the order of calls in a method is part of the look. Offsets and softness scale
 * with the size passed in, and y grows downwards. Nothing is kept between calls; the canvas is the
 * only thing changed.
 */
#include "assets/ArtKit.h"

#include <cstdint>

#include "assets/Paint.h"

namespace daub {

// The circle sits 0.08r low so that it peeps out under the disc, and the box is wider than the
// circle to leave room for the soft edge. Call it before drawing the disc.
void ArtKit::DiscShadow(PixelCanvas& c, float cx, float cy, float r, float alpha) {
  c.Fill(
      Box::Around(cx, cy + r * 0.08f, r * 1.2f, r * 1.2f),
      [=](float x, float y) { return Sdf::Circle(x, y, cx, cy + r * 0.08f, r * 0.98f); },
      Paint::Solid(Rgba{0.05f, 0.03f, 0.12f, 1}), alpha, r * 0.16f);
}

void ArtKit::GlossyDisc(PixelCanvas& c, float cx, float cy, float r, Rgba base) {
  const Box box = Box::Around(cx, cy, r, r);
  auto disc = [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); };
  const Rgba light = base.Mix(Rgba{1, 1, 1, 1}, 0.45f);
  const Rgba dark = base.Scaled(0.55f);
  // Body: light near the top-left, the base colour around the middle, darker at the rim.
  c.Fill(box, disc, [=](float x, float y) {
    // Distance from a light spot up and to the left, as a share of 1.45r. The disc's centre gives
    // about 0.32, still on the light side, and the far rim gives about 1.01, which is why the
    // second half is clamped.
    const float d = Sdf::Len(x - (cx - r * 0.3f), y - (cy - r * 0.35f)) / (r * 1.45f);
    return d < 0.5f ? light.Mix(base, d / 0.5f) : base.Mix(dark, std::clamp((d - 0.5f) / 0.5f, 0.0f, 1.0f));
  });
  // A thin darker rim gives the edge definition at small sizes.
  c.Fill(
      box, [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, r - r * 0.025f, r * 0.025f); },
      Paint::Solid(dark.Scaled(0.8f)), 0.6f);
  // Bounce light along the bottom.
  c.Fill(
      box,
      [=](float x, float y) {
        // The second term is negative only below cy + 0.35r, so the intersection keeps just the
        // bottom arc of the ring.
        return Sdf::Intersect(Sdf::Ring(x, y, cx, cy, r * 0.86f, r * 0.06f), -(y - (cy + r * 0.35f)));
      },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.18f, r * 0.08f);
  // Specular highlight.
  c.Fill(
      box,
      [=](float x, float y) {
        return Sdf::Ellipse(x, y, cx - r * 0.3f, cy - r * 0.55f, r * 0.42f, r * 0.2f);
      },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.55f, r * 0.12f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx - r * 0.52f, cy - r * 0.42f, r * 0.07f); },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.8f, r * 0.03f);
}

void ArtKit::GlossyBox(PixelCanvas& c, float cx, float cy, float hw, float hh, float radius, Rgba top,
                       Rgba bottom, float lip) {
  const Box box = Box::Around(cx, cy, hw, hh);
  // The lip: the whole shape in a darker shade, then the face raised above it.
  c.Fill(
      box, [=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, hw, hh, radius); },
      Paint::Solid(bottom.Scaled(0.72f)));
  // Moving the centre up by half the lip and shrinking the half height by the same amount keeps
  // the top edge in place and lifts the bottom by a whole lip. With cy 50, hh 47 and lip 8 the
  // face runs from 3 to 89, and the darker shape shows down to 97.
  const float faceCy = cy - lip * 0.5f;
  const float faceHh = hh - lip * 0.5f;
  c.Fill(
      box, [=](float x, float y) { return Sdf::RoundBox(x, y, cx, faceCy, hw, faceHh, radius); },
      Paint::Vertical(faceCy - faceHh, top, faceCy + faceHh, bottom));
  // Gloss on the upper half, inset from the edge.
  const float inset = std::min(hw, hh) * 0.12f;
  c.Fill(
      box,
      [=](float x, float y) {
        // The floor of 1 keeps the corner radius positive when the inset is larger than the
        // radius.
        return Sdf::RoundBox(x, y, cx, faceCy - faceHh * 0.5f, hw - inset, faceHh * 0.5f - inset * 0.5f,
                             std::max(radius - inset, 1.0f));
      },
      Paint::Vertical(faceCy - faceHh, Rgba{1, 1, 1, 0.55f}, faceCy, Rgba{1, 1, 1, 0.08f}));
}

// `size` is half a bar's length: 7 gives bars running 14 units between their end points.
void ArtKit::Plus(PixelCanvas& c, float cx, float cy, float size, float stroke, Rgba colour) {
  c.Fill(
      Box::Around(cx, cy, size, size),
      [=](float x, float y) {
        return Sdf::Union(Sdf::Segment(x, y, {cx - size, cy}, {cx + size, cy}, stroke),
                          Sdf::Segment(x, y, {cx, cy - size}, {cx, cy + size}, stroke));
      },
      Paint::Solid(colour));
}

void ArtKit::Check(PixelCanvas& c, float cx, float cy, float size, float stroke, Rgba colour) {
  // Short stroke from a down to the elbow b, then the long one up to e. At (50, 50) with size 10
  // these are (43.8, 50.2), (48.2, 54.8) and (57, 45).
  const Point a{cx - size * 0.62f, cy + size * 0.02f};
  const Point b{cx - size * 0.18f, cy + size * 0.48f};
  const Point e{cx + size * 0.7f, cy - size * 0.5f};
  auto check = [=](float x, float y) {
    return Sdf::Union(Sdf::Segment(x, y, a, b, stroke), Sdf::Segment(x, y, b, e, stroke));
  };
  const Box box = Box::Around(cx, cy, size * 1.2f, size * 1.2f);
  // Taking 0.35 of the stroke off the distance grows the mark by that much; painted first, it
  // shows only as an edge around the coloured mark.
  c.Fill(
      box, [=](float x, float y) { return check(x, y) - stroke * 0.35f; },
      Paint::Solid(Rgba{0.1f, 0.05f, 0.2f, 1}), 0.45f, stroke * 0.5f);
  c.Fill(box, check, Paint::Solid(colour));
}

void ArtKit::Sparkle(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
  c.Fill(
      Box::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Star(x, y, cx, cy, r, r * 0.22f, 4); },
      Paint::Solid(colour));
}

void ArtKit::Glow(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
  // The circle has half the asked radius and a softness of r, so the result is nearly all fade.
  c.Fill(
      Box::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.5f); },
      Paint::Solid(colour), 1, r);
}

float ArtKit::Hash(int i, int salt) {
  // Unsigned arithmetic makes negative inputs and overflow wrap in a defined way, so the scatter
  // repeats exactly.
  std::uint32_t h =
      static_cast<std::uint32_t>(i) * 0x9E3779B1u ^ static_cast<std::uint32_t>(salt) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps the upper 24 bits, which a float holds exactly; the largest result is 16777215/16777216,
  // so 1 is never reached.
  return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace daub
