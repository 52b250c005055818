/*
 * Paints one of three round characters onto a canvas, picked by theme number. The painters place
 * their shapes in a 100-unit square, and a Frame turns those positions and lengths into canvas
 * units, so the same drawing works at other places and sizes. Fills blend over what is already
 * there, which makes the order of calls the depth order: ears, antennae or tail first, then the
 * body disc that hides their bases, then the face. Make draws on a fresh canvas of its own, while
 * Draw adds to the caller's.
 */
#include "assets/MascotArt.h"

#include <numbers>

#include "assets/ArtKit.h"
#include "assets/Paint.h"
#include "assets/Sdf.h"
#include "assets/ThemeArt.h"

namespace daub {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};
const Rgba kInk = Rgba::Hex(0x231942);

// Maps the 100-unit square so that (50, 50) lands on (cx, cy). X and Y convert positions; S
// converts lengths, which take no offset. With cx = 20 and k = 0.5, X(70) is 30 and S(70) is 35.
struct Frame {
  float cx;
  float cy;
  float k;
  float X(float u) const { return cx + (u - 50) * k; }
  float Y(float v) const { return cy + (v - 50) * k; }
  float S(float d) const { return d * k; }
  Point P(float u, float v) const { return {X(u), Y(v)}; }
  Box Around(float u, float v, float r) const { return Box::Around(X(u), Y(v), S(r), S(r)); }
};

// Both `r` and `lookU` are in frame units. The pupil has to stay inside the white: with r = 7 and
// lookU = 1 it reaches 1 + 4.34 = 5.34 units sideways.
void Eye(PixelCanvas& c, const Frame& f, float u, float v, float r, float lookU) {
  const float x = f.X(u);
  const float y = f.Y(v);
  c.Fill(
      f.Around(u, v, r * 1.3f),
      [=](float px, float py) { return Sdf::Ellipse(px, py, x, y, f.S(r), f.S(r * 1.15f)); },
      Paint::Solid(kWhite));
  const float pu = x + f.S(lookU);
  const float pv = y + f.S(r * 0.2f);
  c.Fill(
      f.Around(u, v, r), [=](float px, float py) { return Sdf::Circle(px, py, pu, pv, f.S(r * 0.62f)); },
      Paint::Solid(kInk));
  // The glint's centre is about 0.33 r from the pupil's and its radius is 0.22 r, so it ends
  // within the pupil's 0.62 r.
  c.Fill(
      f.Around(u, v, r),
      [=](float px, float py) {
        return Sdf::Circle(px, py, pu - f.S(r * 0.22f), pv - f.S(r * 0.25f), f.S(r * 0.22f));
      },
      Paint::Solid(kWhite));
}

void Smile(PixelCanvas& c, const Frame& f, float u, float v, float r) {
  // For r = 7 the box reaches 2.1 units past the arc, which leaves room for the 1.6-unit stroke.
  c.Fill(
      f.Around(u, v, r * 1.3f),
      [=](float x, float y) {
        return Sdf::Arc(x, y, f.X(u), f.Y(v), f.S(r), kPi * 0.15f, kPi * 0.85f, f.S(1.6f));
      },
      Paint::Solid(kInk));
}

void Cheeks(PixelCanvas& c, const Frame& f, float v, float spread, Rgba colour) {
  for (float u : {50 - spread, 50 + spread}) {
    c.Fill(
        f.Around(u, v, 7),
        [=](float x, float y) { return Sdf::Ellipse(x, y, f.X(u), f.Y(v), f.S(5), f.S(3)); },
        Paint::Solid(colour), 0.55f, f.S(2));
  }
}

void Fish(PixelCanvas& c, const Frame& f) {
  const Rgba body = Rgba::Hex(0x29A8F0);
  const Rgba fin = Rgba::Hex(0xFFB03B);
  // Tail and fins first, behind the body.
  const Point tail[] = {f.P(72, 56), f.P(95, 40), f.P(92, 56), f.P(95, 74)};
  // Subtracting 2.5 units from the distance grows the polygon and rounds its corners. The box must
  // hold the grown shape (v from 37.5 to 76.5, inside 37 to 77), or the edge would be cut off
  // straight.
  c.Fill(
      f.Around(85, 57, 20), [&tail, &f](float x, float y) { return Sdf::Polygon(x, y, tail) - f.S(2.5f); },
      Paint::Vertical(f.Y(40), fin.Mix(kWhite, 0.2f), f.Y(74), fin.Scaled(0.85f)));
  const Point top[] = {f.P(38, 30), f.P(52, 14), f.P(62, 30)};
  c.Fill(
      f.Around(50, 24, 16), [&top, &f](float x, float y) { return Sdf::Polygon(x, y, top) - f.S(2.5f); },
      Paint::Solid(fin));
  ArtKit::DiscShadow(c, f.X(48), f.Y(58), f.S(31), 0.25f);
  ArtKit::GlossyDisc(c, f.X(48), f.Y(56), f.S(30), body);
  // A pale belly.
  c.Fill(
      f.Around(48, 72, 20),
      [&f](float x, float y) { return Sdf::Ellipse(x, y, f.X(48), f.Y(74), f.S(17), f.S(9)); },
      Paint::Solid(Rgba::Hex(0xBFE9FF)), 0.8f, f.S(2));
  // This fin comes after the body, unlike the others, so that it lies on top of it.
  c.Fill(
      f.Around(28, 64, 10),
      [&f](float x, float y) { return Sdf::Ellipse(x, y, f.X(26), f.Y(64), f.S(8), f.S(5)); },
      Paint::Solid(fin));
  Eye(c, f, 39, 50, 7, 1);
  Eye(c, f, 57, 50, 7, 1);
  Cheeks(c, f, 61, 15, Rgba::Hex(0xFF7BAC));
  Smile(c, f, 48, 60, 7);
}

void Cat(PixelCanvas& c, const Frame& f) {
  const Rgba body = Rgba::Hex(0xF46CA8);
  const Point left[] = {f.P(24, 40), f.P(26, 12), f.P(46, 28)};
  const Point right[] = {f.P(76, 40), f.P(74, 12), f.P(54, 28)};
  const Point leftIn[] = {f.P(29, 33), f.P(29, 19), f.P(40, 28)};
  const Point rightIn[] = {f.P(71, 33), f.P(71, 19), f.P(60, 28)};
  // The loop variable is a bare pointer, which drops the array's length, so the span has to state
  // the three points. One box from u = 20 to 80 covers either ear.
  for (const auto* ear : {left, right}) {
    c.Fill(
        f.Around(50, 28, 30),
        [ear, &f](float x, float y) { return Sdf::Polygon(x, y, std::span<const Point>(ear, 3)) - f.S(3); },
        Paint::Solid(body.Scaled(0.92f)));
  }
  for (const auto* ear : {leftIn, rightIn}) {
    c.Fill(
        f.Around(50, 26, 26),
        [ear, &f](float x, float y) {
          return Sdf::Polygon(x, y, std::span<const Point>(ear, 3)) - f.S(1.5f);
        },
        Paint::Solid(Rgba::Hex(0xFFD0E4)));
  }
  ArtKit::DiscShadow(c, f.X(50), f.Y(58), f.S(32), 0.25f);
  ArtKit::GlossyDisc(c, f.X(50), f.Y(56), f.S(31), body);
  Eye(c, f, 40, 51, 6.5f, 0);
  Eye(c, f, 60, 51, 6.5f, 0);
  Cheeks(c, f, 62, 17, Rgba::Hex(0xFF3D7F));
  // Nose, the little "w" mouth and whiskers.
  const Point nose[] = {f.P(47, 59), f.P(53, 59), f.P(50, 62.5f)};
  c.Fill(
      f.Around(50, 60, 5), [&nose, &f](float x, float y) { return Sdf::Polygon(x, y, nose) - f.S(0.8f); },
      Paint::Solid(kInk));
  // Arcs of radius 3 around u = 47 and u = 53 meet at u = 50, just under the nose.
  c.Fill(
      f.Around(50, 65, 8),
      [&f](float x, float y) {
        return Sdf::Union(Sdf::Arc(x, y, f.X(47), f.Y(63), f.S(3), 0, kPi, f.S(1.2f)),
                          Sdf::Arc(x, y, f.X(53), f.Y(63), f.S(3), 0, kPi, f.S(1.2f)));
      },
      Paint::Solid(kInk));
  c.Fill(
      f.Around(50, 62, 40),
      [&f](float x, float y) {
        // The four whiskers are joined into one distance, so a single fill applies the 0.9 opacity
        // once.
        float d = Sdf::Segment(x, y, f.P(30, 60), f.P(14, 57), f.S(0.9f));
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(30, 64), f.P(15, 66), f.S(0.9f)));
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(70, 60), f.P(86, 57), f.S(0.9f)));
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(70, 64), f.P(85, 66), f.S(0.9f)));
        return d;
      },
      Paint::Solid(kWhite), 0.9f);
}

void Alien(PixelCanvas& c, const Frame& f) {
  const Rgba body = Rgba::Hex(0x6CCF3B);
  // Antennae with glowing tips.
  c.Fill(
      f.Around(50, 20, 30),
      [&f](float x, float y) {
        return Sdf::Union(Sdf::Segment(x, y, f.P(40, 32), f.P(32, 12), f.S(1.6f)),
                          Sdf::Segment(x, y, f.P(60, 32), f.P(68, 12), f.S(1.6f)));
      },
      Paint::Solid(body.Scaled(0.75f)));
  for (float u : {32.0f, 68.0f}) {
    // The glow goes down first so that the solid tip covers its middle.
    ArtKit::Glow(c, f.X(u), f.Y(11), f.S(12), Rgba::Hex(0xFFF176, 0.6f));
    ArtKit::GlossyDisc(c, f.X(u), f.Y(11), f.S(4.5f), Rgba::Hex(0xFFD600));
  }
  ArtKit::DiscShadow(c, f.X(50), f.Y(59), f.S(32), 0.25f);
  ArtKit::GlossyDisc(c, f.X(50), f.Y(57), f.S(31), body);
  // Spots.
  for (int i = 0; i < 4; ++i) {
    // The last argument separates the three values drawn for one spot: across, down and radius.
    // Hashes of 0.5 would give u = 50, v = 75 and a radius of 2.55.
    const float u = 30 + 40 * ArtKit::Hash(i, 91);
    const float v = 70 + 10 * ArtKit::Hash(i, 92);
    c.Fill(
        f.Around(u, v, 5),
        [=, &f](float x, float y) {
          return Sdf::Circle(x, y, f.X(u), f.Y(v), f.S(1.8f + 1.5f * ArtKit::Hash(i, 93)));
        },
        Paint::Solid(body.Scaled(0.8f)), 0.7f);
  }
  Eye(c, f, 38, 50, 8.5f, -1);
  Eye(c, f, 62, 50, 8.5f, 1);
  // An open, happy mouth.
  c.Fill(
      f.Around(50, 66, 12),
      [&f](float x, float y) {
        // The second term is negative below v = 62, as y grows downwards, so the intersection
        // keeps the lower half of the disc.
        return Sdf::Intersect(Sdf::Circle(x, y, f.X(50), f.Y(62), f.S(8)), f.Y(62) - y);
      },
      Paint::Solid(kInk));
  c.Fill(
      f.Around(50, 68, 6),
      [&f](float x, float y) {
        // The second circle is the mouth's own, shrunk by 0.5, which holds the tongue inside and
        // leaves a dark rim beneath it.
        return Sdf::Intersect(Sdf::Circle(x, y, f.X(50), f.Y(70), f.S(4)),
                              Sdf::Circle(x, y, f.X(50), f.Y(62), f.S(7.5f)));
      },
      Paint::Solid(Rgba::Hex(0xFF6F91)));
}

}  // namespace

// Any theme other than 0 or 1, negative values included, draws the alien, so a caller must reject
// unknown themes first, as Make does.
void MascotArt::Draw(PixelCanvas& c, int theme, float cx, float cy, float k) {
  const Frame f{cx, cy, k};
  if (theme == 0) {
    Fish(c, f);
  } else if (theme == 1) {
    Cat(c, f);
  } else {
    Alien(c, f);
  }
}

std::optional<ArtImage> MascotArt::Make(std::string_view id) {
  const int k = ThemeArt::ThemeOf(id, "mascot");
  if (k < 0) return std::nullopt;
  PixelCanvas c(256, 256, 100);
  // Here `k` is the theme, not a scale. Centre (50, 50) and scale 1 make the frame match the
  // canvas, at 2.56 texels per unit.
  Draw(c, k, 50, 50, 1);
  return c.ToImage();
}

}  // namespace daub
