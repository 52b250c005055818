/*
 * Draws each tutorial page from small local helpers and the shared ball, board, button and booster
 * art. Make turns the id's last digit into a page number, and the page lays its card down first
 * and places the pieces over it. Positions are plain numbers for a canvas 150 units wide and 100
 * high. Pieces that belong together, such as a tap and the cell under it, repeat the same
 * arithmetic and have to be moved together.
 */
#include "assets/TutorialArt.h"

#include <numbers>

#include "assets/ArtKit.h"
#include "assets/BallArt.h"
#include "assets/BoardArt.h"
#include "assets/BoosterArt.h"
#include "assets/Paint.h"
#include "assets/PixelCanvas.h"
#include "assets/Sdf.h"
#include "assets/UiArt.h"

namespace daub {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};

// The page picture's backdrop: a soft lilac card.
void Card(PixelCanvas& c) {
  const float w = c.Whole().x1;
  const float h = c.UnitsHigh();
  c.Fill(
      [=](float x, float y) {
        return Sdf::RoundBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 0.5f, h * 0.5f - 0.5f, 8);
      },
      Paint::Vertical(0, Rgba::Hex(0xF7F4FF), h, Rgba::Hex(0xE3DCF8)));
}

// A mini board: cells marked by `look` (0 open, 1 daubed, 2 pattern) in row order.
void MiniBoard(PixelCanvas& c, float cx, float cy, float size, const int (&look)[25]) {
  // Dividing by 5.4 leaves five pitches for cells and 0.2 of a pitch free at each side: a size of
  // 76 gives a pitch of about 14.1.
  const float pitch = size / 5.4f;
  BoardArt::Frame(c, Box::Around(cx, cy, size * 0.5f, size * 0.5f), pitch * 0.45f);
  for (int i = 0; i < 25; ++i) {
    const float x = cx + (static_cast<float>(i % 5) - 2) * pitch;
    const float y = cy + (static_cast<float>(i / 5) - 2) * pitch;
    if (look[i] == 2) {
      BoardArt::PatternCell(c, x, y, pitch * 0.47f);
    } else {
      BoardArt::Cell(c, x, y, pitch * 0.47f);
    }
    // A pattern cell (2) gets a daub as well, so a finished line shows as marked.
    if (look[i] >= 1) BoardArt::Daub(c, x, y, pitch * 0.5f);
  }
}

// Rings spreading from a tap.
void Tap(PixelCanvas& c, float cx, float cy, float r) {
  // With r = 10 the rings have radii 6 and 10.5 and opacities 0.75 and 0.45, fading outward.
  for (int i = 0; i < 2; ++i) {
    const float rr = r * (0.6f + 0.45f * static_cast<float>(i));
    c.Fill(
        Box::Around(cx, cy, rr + 2, rr + 2),
        [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, rr, 0.7f); },
        Paint::Solid(Rgba::Hex(0x6A3FD0)), 0.75f - 0.3f * static_cast<float>(i));
  }
  c.Fill(
      Box::Around(cx, cy, r * 0.3f, r * 0.3f),
      [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.22f); },
      Paint::Solid(Rgba::Hex(0x6A3FD0)), 0.6f);
}

// A curved arrow from a to b bulging by `bend`.
void Arrow(PixelCanvas& c, Point a, Point b, float bend) {
  // The control point is the midpoint moved at right angles to the line by bend times its length.
  // From (108, 38) to (62, 62) with 0.25 it is (79, 38.5), above the midpoint (85, 50). The box
  // can be built from a, b and m because the curve never leaves their triangle.
  const Point m{(a.x + b.x) * 0.5f - (b.y - a.y) * bend, (a.y + b.y) * 0.5f + (b.x - a.x) * bend};
  const Rgba ink = Rgba::Hex(0x6A3FD0);
  const Box box{std::min({a.x, b.x, m.x}) - 4, std::min({a.y, b.y, m.y}) - 4, std::max({a.x, b.x, m.x}) + 4,
                std::max({a.y, b.y, m.y}) + 4};
  c.Fill(
      box,
      [=](float x, float y) {
        // A quadratic curve as a short chain of segments.
        float d = 1e9f;
        Point prev = a;
        for (int i = 1; i <= 10; ++i) {
          const float t = static_cast<float>(i) / 10;
          const Point p{(1 - t) * (1 - t) * a.x + 2 * (1 - t) * t * m.x + t * t * b.x,
                        (1 - t) * (1 - t) * a.y + 2 * (1 - t) * t * m.y + t * t * b.y};
          d = std::min(d, Sdf::Segment(x, y, prev, p, 1.1f));
          prev = p;
        }
        return d;
      },
      Paint::Solid(ink));
  // A quadratic curve ends in the direction from its control point to b, so the head lines up with
  // the stroke. a and b must differ, or len is zero.
  const float dx = b.x - m.x;
  const float dy = b.y - m.y;
  const float len = Sdf::Len(dx, dy);
  const float ux = dx / len;
  const float uy = dy / len;
  // The tip lies 2.5 units past b and the two corners 4 back and 3.5 to each side; those are about
  // 5.3 from b, inside the box of 7.
  const Point head[] = {{b.x + ux * 2.5f, b.y + uy * 2.5f},
                        {b.x - ux * 4 - uy * 3.5f, b.y - uy * 4 + ux * 3.5f},
                        {b.x - ux * 4 + uy * 3.5f, b.y - uy * 4 - ux * 3.5f}};
  c.Fill(
      Box::Around(b.x, b.y, 7, 7), [&head](float x, float y) { return Sdf::Polygon(x, y, head); },
      Paint::Solid(ink));
}

void CountdownRing(PixelCanvas& c, float cx, float cy, float r, float fraction, Rgba colour) {
  // Starts at the top, and since y grows downward a growing angle runs clockwise: a fraction of
  // 0.7 sweeps 252 degrees and ends at 162, left and a little low. The faint full ring goes
  // underneath as the track.
  const float a0 = -kPi / 2;
  const float a1 = a0 + 2 * kPi * fraction;
  c.Fill(
      Box::Around(cx, cy, r + 2, r + 2), [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, r, 1.6f); },
      Paint::Solid(Rgba{0, 0, 0, 0.12f}));
  c.Fill(
      Box::Around(cx, cy, r + 2, r + 2),
      [=](float x, float y) { return Sdf::Arc(x, y, cx, cy, r, a0, a1, 1.6f); }, Paint::Solid(colour));
}

void Stopwatch(PixelCanvas& c, float cx, float cy, float r) {
  ArtKit::DiscShadow(c, cx, cy, r, 0.25f);
  c.Fill(
      Box::Around(cx, cy - r, r * 0.3f, r * 0.3f),
      [=](float x, float y) {
        return Sdf::RoundBox(x, y, cx, cy - r * 1.08f, r * 0.18f, r * 0.12f, r * 0.05f);
      },
      Paint::Solid(Rgba::Hex(0x5B4B8A)));
  c.Fill(
      Box::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
      Paint::Vertical(cy - r, Rgba::Hex(0x8E7CD8), cy + r, Rgba::Hex(0x5B4B8A)));
  c.Fill(
      Box::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r * 0.82f); },
      Paint::Solid(kWhite));
  // The time left as a red wedge: the clock runs down.
  std::vector<Point> wedge{{cx, cy}};
  // The centre plus 17 rim points, 16 steps over 117 degrees clockwise from the top. At 0.7 r the
  // wedge stays within the white face of 0.82 r.
  for (int i = 0; i <= 16; ++i) {
    const float a = -kPi / 2 + kPi * 0.65f * static_cast<float>(i) / 16;
    wedge.push_back({cx + r * 0.7f * std::cos(a), cy + r * 0.7f * std::sin(a)});
  }
  c.Fill(
      Box::Around(cx, cy, r, r), [&wedge](float x, float y) { return Sdf::Polygon(x, y, wedge); },
      Paint::Solid(Rgba::Hex(0xFF5A5F)), 0.85f);
  c.Fill(
      Box::Around(cx, cy, r, r),
      [=](float x, float y) {
        return Sdf::Union(Sdf::Segment(x, y, {cx, cy}, {cx, cy - r * 0.62f}, r * 0.06f),
                          Sdf::Circle(x, y, cx, cy, r * 0.09f));
      },
      Paint::Solid(Rgba::Hex(0x2A2050)));
}

// A wrong daub: a red cross on the cell.
void Miss(PixelCanvas& c, float cx, float cy, float h) {
  const Box box = Box::Around(cx, cy, h, h);
  auto cross = [=](float x, float y) {
    return Sdf::Union(
        Sdf::Segment(x, y, {cx - h * 0.5f, cy - h * 0.5f}, {cx + h * 0.5f, cy + h * 0.5f}, h * 0.14f),
        Sdf::Segment(x, y, {cx + h * 0.5f, cy - h * 0.5f}, {cx - h * 0.5f, cy + h * 0.5f}, h * 0.14f));
  };
  // Painted twice, grown by 0.07 h in white and then as it is in red, which leaves a white outline
  // around the cross.
  c.Fill(
      box, [=](float x, float y) { return cross(x, y) - h * 0.07f; }, Paint::Solid(kWhite));
  c.Fill(box, cross, Paint::Solid(Rgba::Hex(0xE5383B)));
}

// The called-numbers grid: five columns of squares, some lit.
void MiniGrid(PixelCanvas& c, float cx, float cy, float w) {
  const float pitch = w / 5;
  c.Fill(
      Box::Around(cx, cy, w * 0.6f, w * 0.75f),
      [=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, w * 0.58f, w * 0.72f, 4); },
      Paint::Solid(Rgba::Hex(0x2A2F5E, 0.92f)));
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 5; ++col) {
      const float x = cx + (static_cast<float>(col) - 2) * pitch;
      const float y = cy + (static_cast<float>(row) - 2.5f) * pitch;
      // The hash depends only on the square's index and a fixed salt, so the same squares are lit
      // in each drawing.
      const bool called = ArtKit::Hash(row * 5 + col, 7) < 0.4f;
      const Rgba fill = called ? Rgba::Hex(0xFFC23D) : Rgba::Hex(0x4A5290);
      c.Fill(
          Box::Around(x, y, pitch * 0.5f, pitch * 0.5f),
          [=](float px, float py) {
            return Sdf::RoundBox(px, py, x, y, pitch * 0.4f, pitch * 0.4f, pitch * 0.12f);
          },
          Paint::Solid(fill));
    }
  }
}

// Five rows of five: indices 10 to 14, the middle row, form the pattern line, and the ones are
// stray daubs around it.
constexpr int kRowLooks[25] = {0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 2, 2, 2, 2, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0};

void Page(PixelCanvas& c, int page) {
  Card(c);
  const float h = c.UnitsHigh();
  const float mid = h * 0.5f;
  switch (page) {
    case 0: {  // daub the called numbers
      constexpr int looks[25] = {0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
      MiniBoard(c, 48, mid, 76, looks);
      BallArt::DrawCalled(c, 120, 26, 14, 42);
      Arrow(c, {108, 38}, {62, mid + 12}, 0.25f);
      // One pitch right of and below the centre is index 18, which looks marks as daubed; the
      // arrow ends on that cell too.
      Tap(c, 48 + 76 / 5.4f, mid + 76 / 5.4f, 10);
      break;
    }
    case 1: {  // speed pays: the newest ball's ring
      BallArt::DrawCalled(c, 30, mid, 10, 68);
      BallArt::DrawCalled(c, 60, mid, 13, 7);
      CountdownRing(c, 105, mid, 27, 0.7f, Rgba::Hex(0x2FB457));
      BallArt::DrawCalled(c, 105, mid, 21, 51);
      break;
    }
    case 2: {  // mind the misses
      constexpr int looks[25] = {0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
      const float size = 76;
      MiniBoard(c, 48, mid, size, looks);
      const float pitch = size / 5.4f;
      // Index 18 is 0 in this page's looks, so the cross falls on an undaubed cell.
      Miss(c, 48 + pitch, mid + pitch, pitch * 0.45f);
      Tap(c, 48 + pitch, mid + pitch, 10);
      MiniGrid(c, 118, mid + 4, 34);
      UiArt::Badge(c, 136, mid - 27, 9, Rgba::Hex(0x16A6A0));
      for (int i = 0; i < 9; ++i) {
        const float x = 136 + (static_cast<float>(i % 3) - 1) * 3.6f;
        const float y = mid - 27 + (static_cast<float>(i / 3) - 1) * 3.6f;
        c.Fill(
            Box::Around(x, y, 2, 2),
            [=](float px, float py) { return Sdf::RoundBox(px, py, x, y, 1.3f, 1.3f, 0.4f); },
            Paint::Solid(kWhite));
      }
      break;
    }
    case 3: {  // call bingo on a full line
      MiniBoard(c, 45, mid, 72, kRowLooks);
      UiArt::BingoButton(c, 112, mid, 30, 11, true);
      Tap(c, 118, mid + 3, 9);
      break;
    }
    case 4: {  // boosters: the bar filling, and the four it stacks
      const float y = 26;
      c.Fill(
          Box::Around(75, y, 60, 8), [=](float x, float py) { return Sdf::RoundBox(x, py, 75, y, 58, 6, 6); },
          Paint::Solid(Rgba{0.1f, 0.05f, 0.3f, 0.2f}));
      // The fill runs from 60 - 42 = 18 to 102, the same ends as its gradient, in a track from 17
      // to 133: about 72 percent full.
      c.Fill(
          Box::Around(60, y, 44, 6),
          [=](float x, float py) { return Sdf::RoundBox(x, py, 60, y, 42, 4.5f, 4.5f); },
          Paint::Horizontal(18, Rgba::Hex(0xFFD23F), 102, Rgba::Hex(0xFF7A1A)));
      for (int k = 0; k < 4; ++k) BoosterArt::Draw(c, k, 30 + static_cast<float>(k) * 30, 66, 13);
      break;
    }
    default: {  // beat the clock
      Stopwatch(c, 60, mid + 4, 30);
      BoosterArt::Draw(c, 0, 112, mid - 16, 14);
      break;
    }
  }
}

}  // namespace

std::optional<ArtImage> TutorialArt::Make(std::string_view id) {
  // The exact length leaves one character after the nine of the prefix, so id[9] is in range:
  // "tutorial/3" gives page 3 and "tutorial/10" is refused.
  if (id.size() != 10 || id.substr(0, 9) != "tutorial/") return std::nullopt;
  const int page = id[9] - '0';
  if (page < 0 || page >= kPageCount) return std::nullopt;
  PixelCanvas c(600, 400, 150);
  Page(c, page);
  return c.ToImage();
}

}  // namespace daub
