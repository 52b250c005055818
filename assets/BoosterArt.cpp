/*
 * Paints booster badges and their empty slot from circles, segments and arcs. An id is parsed in
 * `Make`, which draws on a 100-unit canvas; `Draw` lays down the badge and its ring, then picks a
 * symbol painter by kind. Symbol painters place their parts through a `Frame`, so the same layout
 * works at any badge size. Within a symbol, white and coloured shapes alternate from back to
 * front, and reordering the fills would bury the smaller ones.
 */
#include "assets/BoosterArt.h"

#include <array>
#include <numbers>

#include "assets/ArtKit.h"
#include "assets/BallArt.h"
#include "assets/Paint.h"
#include "assets/UiArt.h"

namespace daub {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};

// Symbols are drawn in a 100-unit frame around (50, 50) and scaled to the badge by `k`.
struct Frame {
  // Badge centre on the canvas; layout point (50, 50) lands here.
  float cx;
  float cy;
  // Canvas units per layout unit. Positions go through X, Y or P, but lengths such as radii and
  // stroke widths must be multiplied by k by hand.
  float k;
  // With cx 50 and k 0.5, u = 73 gives 61.5.
  float X(float u) const { return cx + (u - 50) * k; }
  float Y(float v) const { return cy + (v - 50) * k; }
  Point P(float u, float v) const { return {X(u), Y(v)}; }
};

// The clock sits low and left to make room for the plus disc at the upper right. Their centres are
// about 35.5 units apart and their radii add up to 33, so a gap of some 2.5 units of badge colour
// separates them.
void ClockPlus(PixelCanvas& c, const Frame& f, Rgba colour) {
  const float cx = f.X(46);
  const float cy = f.Y(55);
  const float r = 21 * f.k;
  // Half again the clock's radius, because the crown reaches 1.34r above the centre.
  const Box box = Box::Around(cx, cy, r * 1.5f, r * 1.5f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); }, Paint::Solid(kWhite));
  // Covers the middle of the white disc, leaving a white rim 0.26r wide and a coloured face on
  // which the white hands can show.
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.74f); },
      Paint::Solid(colour.Scaled(0.9f)));
  // The stopwatch's crown and the hands.
  c.Fill(
      box,
      [=](float x, float y) {
        float d = Sdf::RoundBox(x, y, cx, cy - r * 1.2f, r * 0.22f, r * 0.14f, r * 0.06f);
        // The stem ends at 0.95r, inside the white rim, so crown and clock join without a gap.
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx, cy - r * 1.1f}, {cx, cy - r * 0.95f}, r * 0.09f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx, cy}, {cx, cy - r * 0.55f}, r * 0.09f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx, cy}, {cx + r * 0.4f, cy + r * 0.12f}, r * 0.09f));
        return d;
      },
      Paint::Solid(kWhite));
  const float px = f.X(73);
  const float py = f.Y(32);
  c.Fill(
      Box::Around(px, py, 13 * f.k, 13 * f.k),
      [=](float x, float y) { return Sdf::Circle(x, y, px, py, 12 * f.k); }, Paint::Solid(kWhite));
  // The plus takes a darkened badge colour because it lies on a white disc.
  ArtKit::Plus(c, px, py, 7 * f.k, 2.4f * f.k, colour.Scaled(0.85f));
}

void TimesTwo(PixelCanvas& c, const Frame& f) {
  const float w = 4.2f * f.k;
  c.Fill(
      Box::Around(f.X(50), f.Y(50), 40 * f.k, 30 * f.k),
      [=](float x, float y) {
        // "x" then "2": an arc over the top, a diagonal, a base line.
        float d = Sdf::Segment(x, y, f.P(22, 46), f.P(38, 64), w);
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(38, 46), f.P(22, 64), w));
        // Angles run clockwise on screen since y points down: from the left, over the top, to a
        // little below the right side. The arc ends near (70.9, 47.5), about one unit from where
        // the diagonal starts, and the stroke width hides the joint.
        d = Sdf::Union(d, Sdf::Arc(x, y, f.X(62), f.Y(41), 11 * f.k, kPi * 0.95f, kPi * 2.2f, w * 1.15f));
        // Ends at (52, 67), the very point where the base line begins, so the corner is closed.
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(71.5f, 46.5f), f.P(52, 67), w * 1.15f));
        d = Sdf::Union(d, Sdf::Segment(x, y, f.P(52, 67), f.P(75, 67), w * 1.15f));
        return d;
      },
      Paint::Solid(kWhite));
}

// Discs painted from large to small make the rings: white from r to 0.72r, colour to 0.46r, white
// to 0.2r, and a coloured bull's-eye.
void Target(PixelCanvas& c, const Frame& f, Rgba colour) {
  const float cx = f.X(50);
  const float cy = f.Y(50);
  const float r = 25 * f.k;
  const Box box = Box::Around(cx, cy, r * 1.4f, r * 1.4f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); }, Paint::Solid(kWhite));
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.72f); },
      Paint::Solid(colour.Scaled(0.9f)));
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.46f); }, Paint::Solid(kWhite));
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.2f); },
      Paint::Solid(colour.Scaled(0.9f)));
  // Crosshair ticks reaching past the rim: "anywhere you aim".
  c.Fill(
      box,
      [=](float x, float y) {
        // Each tick starts on the white rim, where it blends in, and is seen only beyond r. Its
        // end point at 1.32r is 33 units out, inside the badge's ring at 40.5.
        float d = Sdf::Segment(x, y, {cx, cy - r * 1.32f}, {cx, cy - r * 0.82f}, r * 0.09f);
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx, cy + r * 0.82f}, {cx, cy + r * 1.32f}, r * 0.09f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx - r * 1.32f, cy}, {cx - r * 0.82f, cy}, r * 0.09f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {cx + r * 0.82f, cy}, {cx + r * 1.32f, cy}, r * 0.09f));
        return d;
      },
      Paint::Solid(kWhite));
}

// Laid out like the clock, with the ball low and left and the plus disc at the upper right, about
// 3.8 units clear of it.
void BallPlus(PixelCanvas& c, const Frame& f, Rgba colour) {
  const float cx = f.X(45);
  const float cy = f.Y(56);
  const float r = 21 * f.k;
  const Box box = Box::Around(cx, cy, r * 1.1f, r * 1.1f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); }, Paint::Solid(kWhite));
  // With the white 0.4r disc painted over it, this leaves a coloured ring 0.18r wide, close to 3.8
  // units.
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.58f); },
      Paint::Solid(colour.Scaled(0.85f)));
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.4f); }, Paint::Solid(kWhite));
  const float px = f.X(72);
  const float py = f.Y(31);
  c.Fill(
      Box::Around(px, py, 13 * f.k, 13 * f.k),
      [=](float x, float y) { return Sdf::Circle(x, y, px, py, 12 * f.k); }, Paint::Solid(kWhite));
  ArtKit::Plus(c, px, py, 7 * f.k, 2.4f * f.k, colour.Scaled(0.85f));
}

}  // namespace

Rgba BoosterArt::KindColour(int kind) {
  static constexpr std::array<std::uint32_t, 4> kColours{0x27B561, 0xFF8A00, 0xE0307E, 0x1E9BE8};
  // The clamp keeps the index inside the table: kind 7 gets the colour of kind 3.
  return Rgba::Hex(kColours[static_cast<std::size_t>(std::clamp(kind, 0, 3))]);
}

void BoosterArt::Draw(PixelCanvas& c, int kind, float cx, float cy, float r) {
  const Rgba colour = KindColour(kind);
  UiArt::Badge(c, cx, cy, r, colour);
  // A white ring makes the badge read as a token, distinct from the menu's icons.
  c.Fill(
      Box::Around(cx, cy, r, r),
      [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, r * 0.9f, r * 0.035f); }, Paint::Solid(kWhite),
      0.7f);
  // Symbols are laid out for a badge of radius 45, the size `Make` uses, where k is 1.
  const Frame f{cx, cy, r / 45.0f};
  switch (kind) {
    case 0:
      ClockPlus(c, f, colour);
      break;
    case 1:
      TimesTwo(c, f);
      break;
    case 2:
      Target(c, f, colour);
      break;
    // Kinds above 3 land here too, matching the clamped colour.
    default:
      BallPlus(c, f, colour);
      break;
  }
}

void BoosterArt::Slot(PixelCanvas& c, float cx, float cy, float r) {
  const Box box = Box::Around(cx, cy, r, r);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
      Paint::Vertical(cy - r, Rgba{0.04f, 0.02f, 0.12f, 0.45f}, cy + r, Rgba{0.04f, 0.02f, 0.12f, 0.25f}));
  // Inner shadow at the top: the slot is a hollow.
  c.Fill(
      box,
      [=](float x, float y) {
        // The circle cut away is a little smaller and 0.12r lower. What is left is a crescent
        // 0.16r thick at the top, and nothing at the bottom, where the cut reaches past the rim.
        return Sdf::Subtract(Sdf::Circle(x, y, cx, cy, r), Sdf::Circle(x, y, cx, cy + r * 0.12f, r * 0.96f));
      },
      Paint::Solid(Rgba{0, 0, 0, 1}), 0.35f, r * 0.08f);
  // A dashed rim.
  c.Fill(
      box,
      [=](float x, float y) {
        const float a = std::atan2(y - cy, x - cx);
        // Splits the circle into 16 periods of π/8. The value is negative, so painted, in the
        // middle half of each period. The jump of atan2 at the left falls in the middle of a gap,
        // so no dash is broken there.
        const float dash = std::fabs(std::fmod(a + kPi, kPi / 8) - kPi / 16) - kPi / 32;
        // Multiplying by the ring's radius turns the angle into a length along the rim, comparable
        // with the ring's own distance.
        return Sdf::Intersect(Sdf::Ring(x, y, cx, cy, r * 0.84f, r * 0.035f), dash * r * 0.84f);
      },
      Paint::Solid(Rgba{1, 1, 1, 0.6f}));
}

std::optional<ArtImage> BoosterArt::Make(std::string_view id) {
  PixelCanvas c(160, 160, 100);
  if (id == "booster/slot") {
    Slot(c, 50, 50, 47);
    return c.ToImage();
  }
  // The length is tested first, so `id[8]` exists when it is read.
  if (id.size() == 9 && id.substr(0, 8) == "booster/" && id[8] >= '0' && id[8] <= '3') {
    Draw(c, id[8] - '0', 50, 49, 45);
    return c.ToImage();
  }
  return std::nullopt;
}

}  // namespace daub
