/*
 * Paints the seabed picture by filling one distance shape after another into a canvas. Make
 * accepts a single id, sets up the canvas and hands it to Draw, which places each plant, rock and
 * animal by position and size. The helpers build their shapes from Sdf functions and pass Fill a
 * box, a distance function and a paint. Positions are in menu units with y running down, so
 * heights are subtracted from kBottom.
 */
#include "assets/SeabedArt.h"

#include <cmath>
#include <vector>

#include "assets/Paint.h"
#include "assets/Sdf.h"

namespace daub {
namespace {

constexpr float kBottom = SeabedArt::kHeight;

// A swaying seaweed frond from its root at (x, bottom), tapering as it rises.
void Frond(PixelCanvas& c, float x, float height, float width, float sway, float phase, Rgba root, Rgba tip) {
  // 18 steps give 19 spine points, joined below by 18 capsules.
  constexpr int kSteps = 18;
  std::vector<Point> spine;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / kSteps;
    // The sway is scaled by t, so the root stays at x and the bend widens towards the tip. A
    // negative sway mirrors the frond, which is why the box takes its absolute value.
    spine.push_back({x + sway * t * std::sin(phase + t * 5.0f), kBottom - height * t});
  }
  const Box box{x - std::fabs(sway) - width, kBottom - height - width, x + std::fabs(sway) + width, kBottom};
  // The function holds spine by reference, so it must not be called after Frond returns.
  c.Fill(
      box,
      [&spine, width](float px, float py) {
        float d = 1e9f;
        for (std::size_t i = 1; i < spine.size(); ++i) {
          const float t = static_cast<float>(i) / static_cast<float>(spine.size() - 1);
          // Each piece is thinner than the one below it, down to a quarter of the width: a frond
          // of half width 26 ends at 6.5.
          d = std::min(d, Sdf::Segment(px, py, spine[i - 1], spine[i], width * (1.0f - 0.75f * t)));
        }
        return d;
      },
      Paint::Vertical(kBottom, root, kBottom - height, tip));
}

// A branching coral: a trunk splitting twice, with round tips.
void Coral(PixelCanvas& c, float x, float height, Rgba colour) {
  struct Limb {
    Point a, b;
    float w;
  };
  const float h = height;
  // The limbs share joints, so move them together. The second and third start at the trunk's top,
  // 0.45 h up; the fourth and fifth start about halfway along those two; the last leaves the trunk
  // at 0.2 h.
  const std::vector<Limb> limbs{
      {{x, kBottom}, {x, kBottom - h * 0.45f}, h * 0.07f},
      {{x, kBottom - h * 0.45f}, {x - h * 0.28f, kBottom - h * 0.8f}, h * 0.055f},
      {{x, kBottom - h * 0.45f}, {x + h * 0.22f, kBottom - h * 1.0f}, h * 0.055f},
      {{x - h * 0.14f, kBottom - h * 0.62f}, {x - h * 0.05f, kBottom - h * 0.9f}, h * 0.045f},
      {{x + h * 0.1f, kBottom - h * 0.7f}, {x + h * 0.36f, kBottom - h * 0.72f}, h * 0.045f},
      {{x, kBottom - h * 0.2f}, {x + h * 0.3f, kBottom - h * 0.42f}, h * 0.05f},
  };
  // Leaves room for the limbs' thickness: the tallest ends at h plus a half width of 0.055 h,
  // inside the 1.1 h allowed.
  c.Fill(
      {x - h * 0.4f, kBottom - h * 1.1f, x + h * 0.45f, kBottom},
      [&limbs](float px, float py) {
        float d = 1e9f;
        for (const Limb& l : limbs) d = std::min(d, Sdf::Segment(px, py, l.a, l.b, l.w));
        return d;
      },
      Paint::Vertical(kBottom, colour.Scaled(0.7f), kBottom - height, colour));
}

void Rock(PixelCanvas& c, float x, float r, float phase) {
  // Sets the flat base about 30 units above the bottom whatever the size. For r = 70, cy is 545.5
  // and the cut 0.3 r lower falls at 566.5.
  const float cy = kBottom - 30 - r * 0.35f;
  c.Fill(
      Box::Around(x, cy, r * 1.3f, r * 1.3f),
      [=](float px, float py) {
        // Flattened: the rock sits half buried in the sand.
        return Sdf::Intersect(Sdf::Blob(px, (py - cy) * 1.5f + cy, x, cy, r, 5, 0.12f, phase),
                              py - cy - r * 0.3f);
      },
      Paint::Vertical(cy - r, Rgba::Hex(0x5C7FA8), kBottom, Rgba::Hex(0x2C4A70)));
}

// Subtracting r * 0.06 grows the star evenly and rounds its tips, so the box needs more than r.
void Starfish(PixelCanvas& c, float x, float y, float r) {
  c.Fill(
      Box::Around(x, y, r * 1.1f, r * 1.1f),
      [=](float px, float py) { return Sdf::Star(px, py, x, y, r, r * 0.45f, 5, 0.25f) - r * 0.06f; },
      Paint::Radial(x, y, r, Rgba::Hex(0xFFB15C), Rgba::Hex(0xF0643A)));
  for (int i = 0; i < 5; ++i) {
    // The 0.25 must match the rotation given to Star above, or the dots leave the arms; the other
    // terms are a quarter turn back to point up and a fifth of a turn per arm.
    const float a = 0.25f - 1.5708f + static_cast<float>(i) * 1.2566f;
    for (int k = 1; k <= 3; ++k) {
      const float d = r * 0.22f * static_cast<float>(k);
      const float dx = x + d * std::cos(a);
      const float dy = y + d * std::sin(a);
      // This box has a fixed size while the dot grows with r: at r = 44 the dot's radius is about
      // 2.
      c.Fill(
          Box::Around(dx, dy, 4, 4),
          [=](float px, float py) { return Sdf::Circle(px, py, dx, dy, r * 0.045f); },
          Paint::Solid(Rgba::Hex(0xFFE0B0)), 0.9f);
    }
  }
}

// A scallop shell: a fan with ridges, hinge down.
void Shell(PixelCanvas& c, float x, float y, float r) {
  const Box box = Box::Around(x, y - r * 0.5f, r * 1.1f, r * 0.8f);
  // The circle's centre lies 0.1 r below the hinge, and the intersection keeps only what is above
  // y, leaving a fan with a flat base.
  c.Fill(
      box,
      [=](float px, float py) { return Sdf::Intersect(Sdf::Circle(px, py, x, y + r * 0.1f, r), py - y); },
      Paint::Vertical(y - r, Rgba::Hex(0xFFE3EC), y, Rgba::Hex(0xF5A3BC)));
  // Five ridges fan out from the hinge, half a radian apart. They end 0.85 r from the circle's
  // centre, short of the rim.
  for (int i = -2; i <= 2; ++i) {
    const float a = -1.5708f + static_cast<float>(i) * 0.5f;
    const Point tip{x + r * 0.85f * std::cos(a), y + r * 0.1f + r * 0.85f * std::sin(a)};
    c.Fill(
        box,
        [=](float px, float py) {
          return Sdf::Segment(px, py, {x, y}, tip, r * 0.035f);
        },
        Paint::Solid(Rgba::Hex(0xD97A9A)), 0.8f);
  }
}

// A small fish facing left.
void Fish(PixelCanvas& c, float x, float y, float size, Rgba colour) {
  // The tail's point lies at 0.8 of size, inside the body that reaches 1.0, so the union has no
  // gap.
  const Point tail[] = {
      {x + size * 0.8f, y}, {x + size * 1.35f, y - size * 0.45f}, {x + size * 1.35f, y + size * 0.45f}};
  c.Fill(
      Box::Around(x + size * 0.3f, y, size * 1.2f, size * 0.7f),
      [=](float px, float py) {
        return Sdf::Union(Sdf::Ellipse(px, py, x, y, size, size * 0.55f), Sdf::Polygon(px, py, tail));
      },
      Paint::Vertical(y - size * 0.55f, colour, y + size * 0.55f, colour.Scaled(0.8f)));
  // A separate fill after the body, so the eye lands on top of it.
  c.Fill(
      Box::Around(x - size * 0.5f, y - size * 0.12f, size * 0.2f, size * 0.2f),
      [=](float px, float py) {
        return Sdf::Circle(px, py, x - size * 0.5f, y - size * 0.12f, size * 0.12f);
      },
      Paint::Solid(Rgba::Hex(0x14213D)));
}

// The ring's outer edge is at 1.14 r, so the 2 spare units suffice up to r of about 14; the
// largest bubble drawn is 13.5.
void Bubble(PixelCanvas& c, float x, float y, float r) {
  c.Fill(
      Box::Around(x, y, r + 2, r + 2),
      [=](float px, float py) { return Sdf::Ring(px, py, x, y, r, r * 0.14f); },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.45f);
}

}  // namespace

void SeabedArt::Draw(PixelCanvas& c) {
  const Rgba deep = Rgba::Hex(0x1E7A4E);
  const Rgba light = Rgba::Hex(0x7FD98A);
  // The left edge: a stand of tall seaweed and a coral.
  Frond(c, 42, 540, 26, 36, 0.3f, deep, light);
  Frond(c, 100, 430, 22, -32, 1.7f, deep, light);
  Frond(c, 152, 300, 18, 24, 2.9f, deep, light);
  Coral(c, 185, 180, Rgba::Hex(0xFF7F8E));
  // The right edge: coral in front of seaweed.
  Frond(c, 1042, 500, 25, -34, 0.9f, deep, light);
  Frond(c, 988, 380, 21, 30, 2.2f, deep, light);
  Coral(c, 930, 240, Rgba::Hex(0xFF9E5E));
  // The middle stays low.
  Rock(c, 330, 70, 0.4f);
  Rock(c, 410, 45, 2.0f);
  Rock(c, 760, 55, 1.1f);
  Shell(c, 560, kBottom - 30, 46);
  Starfish(c, 668, kBottom - 52, 44);
  // Each bubble is 48 higher and 2.5 larger than the last, with the sine shifting it up to 18
  // sideways.
  for (int i = 0; i < 4; ++i) {
    Bubble(c, 340 + 18 * std::sin(static_cast<float>(i) * 1.7f), kBottom - 110 - static_cast<float>(i) * 48,
           6 + static_cast<float>(i) * 2.5f);
  }
  Fish(c, 690, 305, 30, Rgba::Hex(0xFFC23D));
  // The highest thing in the middle: its back is at 275 - 24 * 0.55 = 261.8, just under the y =
  // 260 that kMiddleReach allows.
  Fish(c, 780, 275, 24, Rgba::Hex(0xFFD76A));
  Fish(c, 772, 345, 21, Rgba::Hex(0xFFB02E));
}

// Any other id gives no picture. The canvas has the 1080 by 600 shape at two thirds the size, so a
// change to kHeight needs a matching change to its 400 rows.
std::optional<ArtImage> SeabedArt::Make(std::string_view id) {
  if (id != "menu/seabed") return std::nullopt;
  // Two texels for three units: soft shapes, scaled up on screen.
  PixelCanvas c(720, 400, kWidth);
  Draw(c);
  return c.ToImage();
}

}  // namespace daub
