/*
 * Treats each character as a few segments, arcs and rings in a box one unit high, and measures the
 * distance to the nearest one. Drawing lays the characters out from the left edge, converts canvas
 * points into the character's box, takes that distance less half the stroke weight, and scales it
 * back to canvas units. Advance must agree with the shapes in Distance, since both centring and
 * spacing rest on it.
 */
#include "assets/StrokeText.h"

#include <numbers>

#include "assets/Paint.h"
#include "assets/Sdf.h"

namespace daub {
namespace {

constexpr float kGap = 0.22f;  // between letters, at a height of 1
constexpr float kNone = 1e9f;
constexpr float kDeg = std::numbers::pi_v<float> / 180;

float Seg(float x, float y, float x0, float y0, float x1, float y1) {
  return Sdf::Segment(x, y, {x0, y0}, {x1, y1}, 0);
}
// An arc from a0 to a1 degrees, turning clockwise on the page (0 points right, 90 down).
float Arc(float x, float y, float cx, float cy, float r, float a0, float a1) {
  return Sdf::Arc(x, y, cx, cy, r, a0 * kDeg, a1 * kDeg, 0);
}
float Ring(float x, float y, float cx, float cy, float r) { return Sdf::Ring(x, y, cx, cy, r, 0); }
// A tall rounded outline: half circles at top and bottom joined by straight sides.
float Stadium(float x, float y, float w) {
  // A width of 0.56 gives r = 0.28: arc centres at y = 0.28 and 0.72, sides running between them,
  // total height exactly 1.
  const float r = w / 2;
  return std::min({Arc(x, y, r, r, r, 180, 360), Arc(x, y, r, 1 - r, r, 0, 180), Seg(x, y, 0, r, 0, 1 - r),
                   Seg(x, y, w, r, w, 1 - r)});
}

}  // namespace

float StrokeText::Advance(char ch) {
  switch (ch) {
    case 'G':
    case 'O':
      return 0.64f;
    case 'I':
      return 0.4f;
    case 'N':
      return 0.6f;
    default:
      return 0.56f;
  }
}

float StrokeText::Distance(char ch, float x, float y) {
  switch (ch) {
    case '0':
      return Stadium(x, y, 0.56f);
    case '1':
      return std::min(
          {Seg(x, y, 0.32f, 0, 0.32f, 1), Seg(x, y, 0.32f, 0, 0.08f, 0.2f), Seg(x, y, 0.08f, 1, 0.54f, 1)});
    case '2':
      // Angles may run past 360: 395 is 35 degrees, where the curve ends near (0.51, 0.44) and the
      // slanting stroke takes over.
      return std::min({Arc(x, y, 0.28f, 0.28f, 0.28f, 170, 395), Seg(x, y, 0.5f, 0.46f, 0, 1),
                       Seg(x, y, 0, 1, 0.56f, 1)});
    case '3':
      return std::min(Arc(x, y, 0.27f, 0.25f, 0.25f, 200, 450), Arc(x, y, 0.27f, 0.73f, 0.27f, 270, 520));
    case '4':
      return std::min(
          {Seg(x, y, 0.42f, 0, 0, 0.68f), Seg(x, y, 0, 0.68f, 0.56f, 0.68f), Seg(x, y, 0.42f, 0, 0.42f, 1)});
    case '5':
      return std::min({Seg(x, y, 0.54f, 0, 0.08f, 0), Seg(x, y, 0.08f, 0, 0.05f, 0.46f),
                       Arc(x, y, 0.28f, 0.7f, 0.3f, 215, 500)});
    case '6':
      // The tail's leftmost point is 0.62 - 0.62 = 0, the ring's own left edge, so the two run
      // into each other smoothly.
      return std::min(Ring(x, y, 0.28f, 0.71f, 0.28f), Arc(x, y, 0.62f, 0.7f, 0.62f, 180, 245));
    case '7':
      return std::min(Seg(x, y, 0, 0, 0.56f, 0), Seg(x, y, 0.56f, 0, 0.18f, 1));
    case '8':
      return std::min(Ring(x, y, 0.28f, 0.25f, 0.23f), Ring(x, y, 0.28f, 0.73f, 0.27f));
    case '9':
      return std::min(Ring(x, y, 0.28f, 0.29f, 0.28f), Arc(x, y, -0.06f, 0.3f, 0.62f, 0, 65));
    case 'B':
      return std::min({Seg(x, y, 0, 0, 0, 1), Seg(x, y, 0, 0, 0.3f, 0),
                       Arc(x, y, 0.3f, 0.235f, 0.235f, 270, 450), Seg(x, y, 0, 0.47f, 0.3f, 0.47f),
                       Arc(x, y, 0.3f, 0.735f, 0.265f, 270, 450), Seg(x, y, 0, 1, 0.3f, 1)});
    case 'I':
      return std::min({Seg(x, y, 0.2f, 0, 0.2f, 1), Seg(x, y, 0, 0, 0.4f, 0), Seg(x, y, 0, 1, 0.4f, 1)});
    case 'N':
      return std::min({Seg(x, y, 0, 1, 0, 0), Seg(x, y, 0, 0, 0.6f, 1), Seg(x, y, 0.6f, 1, 0.6f, 0)});
    case 'G':
      return std::min({Arc(x, y, 0.32f, 0.32f, 0.32f, 180, 335), Seg(x, y, 0, 0.32f, 0, 0.68f),
                       Arc(x, y, 0.32f, 0.68f, 0.32f, 0, 180), Seg(x, y, 0.64f, 0.68f, 0.64f, 0.52f),
                       Seg(x, y, 0.64f, 0.52f, 0.36f, 0.52f)});
    case 'O':
      return Stadium(x, y, 0.64f);
    default:
      return kNone;
  }
}

float StrokeText::Width(std::string_view text) {
  float w = 0;
  for (const char ch : text) w += Advance(ch);
  // "BINGO" is 2.84 of letters plus four gaps of 0.22, 3.72 in all. Empty text is handled apart
  // because its size minus one would wrap round to a huge number.
  return text.empty() ? 0 : w + kGap * static_cast<float>(text.size() - 1);
}

void StrokeText::Draw(PixelCanvas& c, std::string_view text, float cx, float cy, float height, Rgba colour,
                      float weight) {
  if (text.empty() || height <= 0) return;
  const float half = weight * 0.5f;
  const float left = cx - Width(text) * height * 0.5f;
  const float top = cy - height * 0.5f;
  float x = left;
  for (const char ch : text) {
    const float ox = x;
    const float w = Advance(ch);
    // The box leaves room for half a stroke plus one unit on each side: at height 10 and weight
    // 0.17 that is 0.85 + 1.
    const Box box{ox - height * half - 1, top - height * half - 1, ox + (w + half) * height + 1,
                  top + (1 + half) * height + 1};
    c.Fill(
        box,
        [=](float px, float py) {
          return (Distance(ch, (px - ox) / height, (py - top) / height) - half) * height;
        },
        Paint::Solid(colour));
    x += (w + kGap) * height;
  }
}

}  // namespace daub
