/*
 * Paints the theme pictures back to front: the sky first, then whatever stands before it, so the
 * order of calls in a scene decides what covers what. The helpers describe shapes as distance
 * functions, negative inside, with y growing downward. Make parses the id, builds a canvas of the
 * right size, hands it to a scene and returns the image. Scattered details take their places from
 * a hash of index and salt, so a picture comes out the same each time.
 */
#include "assets/ThemeArt.h"

#include <numbers>

#include "assets/ArtKit.h"
#include "assets/Paint.h"
#include "assets/Sdf.h"

namespace daub {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};

// A three-stop vertical gradient over the whole canvas.
void Sky(PixelCanvas& c, Rgba top, Rgba mid, float midAt, Rgba bottom) {
  // A constant far below zero counts as inside everywhere, so the paint alone makes the picture.
  // midAt must lie strictly between 0 and 1, as both it and 1 - midAt are divisors; at 0.45, a
  // point 0.225 of the way down is mixed half and half.
  const float h = c.UnitsHigh();
  c.Fill([](float, float) { return -1000.0f; },
         [=](float, float y) {
           const float t = y / h;
           return t < midAt ? top.Mix(mid, t / midAt) : mid.Mix(bottom, (t - midAt) / (1 - midAt));
         });
}

// Everything below a wavy line; distance corrected by the line's slope.
void Waves(PixelCanvas& c, float base, float amp, float k, float phase, Rgba colour, float opacity = 1,
           float feather = 0) {
  const Box whole = c.Whole();
  c.Fill(
      {whole.x0, base - amp - 2, whole.x1, whole.y1},
      [=](float x, float y) {
        // curve - y turns negative below the line, which makes that side the inside. Dividing by
        // the slope term turns the vertical gap into nearly the true distance, so steep parts keep
        // as soft an edge as flat ones.
        const float curve = base + amp * std::sin(k * x + phase);
        const float slope = amp * k * std::cos(k * x + phase);
        return (curve - y) / std::sqrt(1 + slope * slope);
      },
      Paint::Solid(colour), opacity, feather);
}

// A hill: the top of a big circle.
void Hill(PixelCanvas& c, float cx, float top, float r, Rgba colour, float opacity = 1) {
  // The circle's centre sits r below the top, so r sets how gently the hill falls away: with r =
  // 60 it has dropped about 8 units at 30 to the side.
  c.Fill(
      {cx - r, top, cx + r, c.UnitsHigh()},
      [=](float x, float y) { return Sdf::Circle(x, y, cx, top + r, r); },
      Paint::Vertical(top, colour, top + r * 0.5f, colour.Scaled(0.82f)), opacity);
}

// Body, rim and highlight share one alpha, which should stay under about 0.83 so that the
// highlight's 1.2 times stays within 1. The rim's fixed 0.15 keeps small bubbles from thinning to
// a hairline.
void Bubble(PixelCanvas& c, float cx, float cy, float r, float alpha) {
  const Box box = Box::Around(cx, cy, r * 1.2f, r * 1.2f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); }, Paint::Solid(kWhite),
      alpha * 0.25f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Ring(x, y, cx, cy, r, r * 0.08f + 0.15f); },
      Paint::Solid(kWhite), alpha);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx - r * 0.4f, cy - r * 0.4f, r * 0.18f); },
      Paint::Solid(kWhite), alpha * 1.2f);
}

// Takes four salts in a row, so 31 uses 31 to 34. Ranges within one scene should not meet, or
// details with the same index would line up; the sparkles in the night background start at 41.
void Stars(PixelCanvas& c, int count, float maxY, int salt) {
  const Box whole = c.Whole();
  for (int i = 0; i < count; ++i) {
    const float x = whole.x1 * ArtKit::Hash(i, salt);
    const float y = maxY * ArtKit::Hash(i, salt + 1);
    const float r = 0.25f + 0.55f * ArtKit::Hash(i, salt + 2);
    c.Fill(
        Box::Around(x, y, r * 3, r * 3), [=](float px, float py) { return Sdf::Circle(px, py, x, y, r); },
        Paint::Solid(kWhite), 0.45f + 0.55f * ArtKit::Hash(i, salt + 3));
  }
}

void Moon(PixelCanvas& c, float cx, float cy, float r) {
  ArtKit::Glow(c, cx, cy, r * 3.2f, Rgba::Hex(0xFFF2B8, 0.35f));
  c.Fill(
      Box::Around(cx, cy, r, r),
      [=](float x, float y) {
        // Bites a circle of 0.8 r out of the disc, shifted right and up. At r = 10 the shift is
        // about 5 units and the bite's radius 8, which leaves a crescent about 7 thick at the
        // lower left.
        return Sdf::Subtract(Sdf::Circle(x, y, cx, cy, r),
                             Sdf::Circle(x, y, cx + r * 0.45f, cy - r * 0.25f, r * 0.8f));
      },
      Paint::Vertical(cy - r, Rgba::Hex(0xFFF8D6), cy + r, Rgba::Hex(0xFFD97A)));
}

void Lollipop(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
  c.Fill(
      Box::Around(cx, cy + r * 2, r * 0.3f, r * 2.2f),
      [=](float x, float y) {
        return Sdf::Segment(x, y, {cx, cy}, {cx, cy + r * 3.2f}, r * 0.12f);
      },
      Paint::Solid(Rgba::Hex(0xFFF3E0)));
  c.Fill(
      Box::Around(cx, cy, r, r), [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, r); },
      [=](float x, float y) {
        // A spiral: stripes by angle plus distance.
        const float a = std::atan2(y - cy, x - cx);
        // Doubling the angle gives two coloured and two white arms, and because 2 is whole the
        // pattern closes where atan2 jumps from pi to -pi. The distance term adds 9 radians from
        // centre to rim, which twists the arms.
        const float s = std::sin(a * 2 + Sdf::Len(x - cx, y - cy) / r * 9);
        return s > 0 ? colour : kWhite;
      });
  c.Fill(
      Box::Around(cx, cy, r, r),
      [=](float x, float y) {
        return Sdf::Ellipse(x, y, cx - r * 0.35f, cy - r * 0.4f, r * 0.35f, r * 0.2f);
      },
      Paint::Solid(kWhite), 0.55f, r * 0.15f);
}

void Cloud(PixelCanvas& c, float cx, float cy, float s, float alpha) {
  c.Fill(
      Box::Around(cx, cy, s * 2.2f, s * 1.2f),
      [=](float x, float y) {
        float d = Sdf::Circle(x, y, cx, cy, s);
        d = Sdf::SmoothUnion(d, Sdf::Circle(x, y, cx - s * 1.1f, cy + s * 0.3f, s * 0.7f), s * 0.3f);
        d = Sdf::SmoothUnion(d, Sdf::Circle(x, y, cx + s * 1.1f, cy + s * 0.25f, s * 0.75f), s * 0.3f);
        // Cuts the base flat. All three circles would reach down to cy + s, so for s = 7 the cut
        // at 5.25 below the centre removes the lowest 1.75.
        return Sdf::Intersect(d, y - (cy + s * 0.75f));
      },
      Paint::Vertical(cy - s, kWhite, cy + s, Rgba::Hex(0xFFE3F0)), alpha);
}

void Palm(PixelCanvas& c, float x0, float y0, float s) {
  // Trunk: a bent capsule chain; leaves: ellipses around the top.
  const Point p0{x0, y0};
  const Point p1{x0 + s * 0.15f, y0 - s * 0.5f};
  const Point p2{x0 + s * 0.4f, y0 - s * 0.95f};
  c.Fill(
      Box::Around(x0 + s * 0.2f, y0 - s * 0.5f, s * 0.5f, s * 0.6f),
      [=](float x, float y) {
        return Sdf::Union(Sdf::Segment(x, y, p0, p1, s * 0.06f), Sdf::Segment(x, y, p1, p2, s * 0.05f));
      },
      Paint::Solid(Rgba::Hex(0x8D5A2B)));
  for (int i = 0; i < 5; ++i) {
    // The leaves point at -171, -90, -9, 72 and 153 degrees, 81 apart; with y down, -90 is
    // straight up.
    const float a = -kPi * 0.95f + static_cast<float>(i) * kPi * 0.45f;
    const float lx = p2.x + std::cos(a) * s * 0.28f;
    const float ly = p2.y + std::sin(a) * s * 0.2f;
    c.Fill(
        Box::Around(lx, ly, s * 0.35f, s * 0.35f),
        [=](float x, float y) {
          // A leaf: an ellipse rotated to point away from the crown.
          const float dx = x - lx;
          const float dy = y - ly;
          const float u = dx * std::cos(a) + dy * std::sin(a);
          const float v = -dx * std::sin(a) + dy * std::cos(a);
          return Sdf::Ellipse(u, v, 0, 0, s * 0.3f, s * 0.08f);
        },
        Paint::Solid(Rgba::Hex(0x2E9E4F)));
  }
}

}  // namespace

// The length test comes first so that the indexing stays in range: nine characters are the prefix,
// one digit, a slash and at least one character of part. "theme/1/intro" gives 1, while
// "theme/3/intro" gives -1 because the digit must be below kThemeCount.
int ThemeArt::ThemeOf(std::string_view id, std::string_view part) {
  if (id.size() < 9 || id.substr(0, 6) != "theme/") return -1;
  const char k = id[6];
  if (k < '0' || k >= '0' + kThemeCount || id[7] != '/' || id.substr(8) != part) return -1;
  return k - '0';
}

// Heights are fractions of h, while positions across are plain numbers for a canvas 100 units
// wide, as Make builds it. A theme other than 0 or 1 gets the night scene.
void ThemeArt::Background(PixelCanvas& c, int theme) {
  const Box whole = c.Whole();
  const float h = whole.y1;
  if (theme == 0) {
    Sky(c, Rgba::Hex(0x63D6F5), Rgba::Hex(0x1F8ACB), 0.5f, Rgba::Hex(0x0B3F7E));
    // Sun rays fanning down from above the top edge.
    for (int i = 0; i < 5; ++i) {
      const float x = 10 + static_cast<float>(i) * 22;
      // Each ray widens from 6 units to 16 and leans 3 units further right than the one before.
      // The box must hold the widest reach: for i = 4 the corner is at x + 26, and 4 of feather
      // brings it to x + 30.
      const Point ray[] = {{x - 3, -5},
                           {x + 3, -5},
                           {x + 14 + static_cast<float>(i) * 3, h * 0.7f},
                           {x - 2 + static_cast<float>(i) * 3, h * 0.7f}};
      c.Fill(
          {x - 5, -5, x + 30, h * 0.7f}, [&ray](float px, float py) { return Sdf::Polygon(px, py, ray); },
          Paint::Vertical(0, Rgba{1, 1, 1, 0.16f}, h * 0.7f, Rgba{1, 1, 1, 0}), 1, 4);
    }
    for (int i = 0; i < 22; ++i) {
      Bubble(c, 100 * ArtKit::Hash(i, 11), h * ArtKit::Hash(i, 12), 1.2f + 4.5f * ArtKit::Hash(i, 13),
             0.25f + 0.3f * ArtKit::Hash(i, 14));
    }
    Waves(c, h * 0.84f, 2.2f, 0.11f, 0.5f, Rgba::Hex(0x0A56A0), 0.55f, 1.5f);
    Waves(c, h * 0.9f, 2.6f, 0.08f, 2.1f, Rgba::Hex(0x083C78), 0.75f, 1);
    Waves(c, h * 0.96f, 1.8f, 0.13f, 4.0f, Rgba::Hex(0xE9C98B), 0.9f, 0.6f);
  } else if (theme == 1) {
    Sky(c, Rgba::Hex(0xFFB86B), Rgba::Hex(0xFF7FA8), 0.45f, Rgba::Hex(0xA35BD0));
    ArtKit::Glow(c, 72, 34, 70, Rgba::Hex(0xFFF0A8, 0.55f));
    c.Fill(
        Box::Around(72, 34, 14, 14), [](float x, float y) { return Sdf::Circle(x, y, 72, 34, 13); },
        Paint::Solid(Rgba::Hex(0xFFF6D0)), 0.9f);
    static constexpr std::uint32_t kBokeh[] = {0xFFFFFF, 0xFFD1E8, 0xFFF1A6, 0xE8C8FF};
    for (int i = 0; i < 16; ++i) {
      const float x = 100 * ArtKit::Hash(i, 21);
      const float y = h * 0.85f * ArtKit::Hash(i, 22);
      const float r = 3 + 10 * ArtKit::Hash(i, 23);
      c.Fill(
          Box::Around(x, y, r, r), [=](float px, float py) { return Sdf::Circle(px, py, x, y, r); },
          Paint::Solid(Rgba::Hex(kBokeh[i % 4])), 0.12f + 0.16f * ArtKit::Hash(i, 24), r * 0.4f);
    }
    Cloud(c, 24, h * 0.2f, 7, 0.7f);
    Cloud(c, 82, h * 0.5f, 5, 0.5f);
    Hill(c, 10, h * 0.82f, 45, Rgba::Hex(0xF7A8CF), 0.9f);
    Hill(c, 95, h * 0.85f, 50, Rgba::Hex(0xD59BE8), 0.9f);
    Hill(c, 50, h * 0.92f, 60, Rgba::Hex(0xB377D6), 1);
  } else {
    Sky(c, Rgba::Hex(0x0A0F33), Rgba::Hex(0x2B1B60), 0.55f, Rgba::Hex(0x4C1F70));
    ArtKit::Glow(c, 20, h * 0.35f, 70, Rgba::Hex(0x26C6DA, 0.16f));
    ArtKit::Glow(c, 85, h * 0.6f, 80, Rgba::Hex(0xEC407A, 0.14f));
    Stars(c, 90, h * 0.85f, 31);
    for (int i = 0; i < 8; ++i) {
      ArtKit::Sparkle(c, 100 * ArtKit::Hash(i, 41), h * 0.8f * ArtKit::Hash(i, 42),
                      1.2f + 1.5f * ArtKit::Hash(i, 43), Rgba{1, 1, 1, 0.8f});
    }
    Moon(c, 76, h * 0.12f, 9);
    Hill(c, 15, h * 0.9f, 50, Rgba::Hex(0x25124A), 1);
    Hill(c, 90, h * 0.93f, 55, Rgba::Hex(0x1A0C38), 1);
  }
  (void)whole;
}

void ThemeArt::Intro(PixelCanvas& c, int theme) {
  // The intro panel writes its title, the theme's name, the mascot and a button down the middle,
  // so the pictures keep their detail to the top fifth and the bottom quarter.
  const float w = c.Whole().x1;
  const float h = c.UnitsHigh();
  if (theme == 0) {
    Sky(c, Rgba::Hex(0x8EE4FF), Rgba::Hex(0x4FC3F7), 0.5f, Rgba::Hex(0x1565C0));
    ArtKit::Glow(c, 74, 24, 40, Rgba::Hex(0xFFF59D, 0.8f));
    c.Fill(
        Box::Around(74, 24, 11, 11), [](float x, float y) { return Sdf::Circle(x, y, 74, 24, 10); },
        Paint::Solid(Rgba::Hex(0xFFF8C4)));
    Cloud(c, 24, 20, 6, 0.9f);
    Cloud(c, 50, 36, 4, 0.6f);
    Waves(c, h * 0.72f, 1.5f, 0.2f, 0, Rgba::Hex(0x1E88E5), 1, 0);
    // The island and its palm.
    c.Fill(
        Box::Around(30, h * 0.76f, 24, 8),
        [&](float x, float y) { return Sdf::Ellipse(x, y, 30, h * 0.76f, 20, 5); },
        Paint::Solid(Rgba::Hex(0xF3D28E)));
    // The foot at 0.745 h falls inside the island, whose ellipse reaches 5 units above its centre
    // at 0.76 h, so the trunk must be painted after it.
    Palm(c, 28, h * 0.745f, 30);
    Waves(c, h * 0.8f, 2, 0.16f, 1.2f, Rgba::Hex(0x1976D2), 1, 0);
    Waves(c, h * 0.9f, 2.4f, 0.12f, 2.6f, Rgba::Hex(0x0D47A1), 1, 0);
    for (int i = 0; i < 10; ++i) {
      Bubble(c, w * ArtKit::Hash(i, 51), h * (0.84f + 0.14f * ArtKit::Hash(i, 52)),
             1.5f + 3 * ArtKit::Hash(i, 53), 0.5f);
    }
  } else if (theme == 1) {
    Sky(c, Rgba::Hex(0xFFD08A), Rgba::Hex(0xFF94B8), 0.6f, Rgba::Hex(0xC07BE0));
    ArtKit::Glow(c, 50, 22, 60, Rgba::Hex(0xFFF4B0, 0.7f));
    Cloud(c, 22, 16, 7, 0.95f);
    Cloud(c, 78, 28, 6, 0.9f);
    Hill(c, 15, h * 0.8f, 40, Rgba::Hex(0xF8B5D5));
    Hill(c, 85, h * 0.82f, 42, Rgba::Hex(0xDDA6F0));
    Lollipop(c, 16, h * 0.78f, 7, Rgba::Hex(0xF0427A));
    Lollipop(c, 86, h * 0.76f, 8, Rgba::Hex(0x8E5CE0));
    Hill(c, 50, h * 0.88f, 60, Rgba::Hex(0xB980DC));
    Lollipop(c, 60, h * 0.86f, 6, Rgba::Hex(0xFF9F1C));
    for (int i = 0; i < 16; ++i) {
      const float x = w * ArtKit::Hash(i, 61);
      const float y = h * (0.9f + 0.08f * ArtKit::Hash(i, 62));
      static constexpr std::uint32_t kSprinkles[] = {0xFFFFFF, 0xFFE066, 0x7FDBFF, 0xFF6FA8};
      // Half a turn covers every direction, as a stroke looks the same turned by 180 degrees.
      const float a = kPi * ArtKit::Hash(i, 63);
      c.Fill(
          Box::Around(x, y, 3, 3),
          [=](float px, float py) {
            return Sdf::Segment(px, py, {x - std::cos(a) * 1.8f, y - std::sin(a) * 1.8f},
                                {x + std::cos(a) * 1.8f, y + std::sin(a) * 1.8f}, 0.7f);
          },
          Paint::Solid(Rgba::Hex(kSprinkles[i % 4])));
    }
  } else {
    Sky(c, Rgba::Hex(0x0B1240), Rgba::Hex(0x32207A), 0.6f, Rgba::Hex(0x5B2A86));
    Stars(c, 60, h * 0.85f, 71);
    Moon(c, 24, 22, 10);
    // A ringed planet.
    const float px = 76;
    const float py = 34;
    // Turns the point into axes tilted along the ring; 0.94 and 0.34 make a vector of length
    // nearly 1, so distances hold. The absolute value less 1.2 leaves a band along the ellipse's
    // outline in place of a filled one.
    auto ring = [=](float x, float y) {
      const float dx = x - px;
      const float dy = y - py;
      const float u = dx * 0.94f + dy * 0.34f;
      const float v = -dx * 0.34f + dy * 0.94f;
      return std::fabs(Sdf::Ellipse(u, v, 0, 0, 19, 5)) - 1.2f;
    };
    const Box around = Box::Around(px, py, 22, 12);
    // The ring is painted in two parts, split by one line with opposite signs. This part goes
    // before the disc, which covers it where they overlap; the other goes after and passes in
    // front.
    c.Fill(
        around, [=](float x, float y) { return Sdf::Intersect(ring(x, y), -(y - py + (x - px) * 0.36f)); },
        Paint::Solid(Rgba::Hex(0xFFD9A0)));
    c.Fill(
        Box::Around(px, py, 11, 11), [=](float x, float y) { return Sdf::Circle(x, y, px, py, 10); },
        Paint::Vertical(py - 10, Rgba::Hex(0xFF8FB8), py + 10, Rgba::Hex(0x9C4DCC)));
    c.Fill(
        around, [=](float x, float y) { return Sdf::Intersect(ring(x, y), y - py + (x - px) * 0.36f); },
        Paint::Solid(Rgba::Hex(0xFFD9A0)));
    Hill(c, 20, h * 0.84f, 45, Rgba::Hex(0x2A1650));
    Hill(c, 85, h * 0.87f, 50, Rgba::Hex(0x1D0E3C));
  }
  // Rounded card with a white edge, so the picture sits on any panel.
  const float r = 8;
  c.Clip([=](float x, float y) {
    return Sdf::RoundBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 0.3f, h * 0.5f - 0.3f, r);
  });
  // The band lies 1.2 to either side of an outline 1.5 inside the canvas, so from 0.3 to 2.7, and
  // its outer edge meets the clip. The corners agree too: 6.8 + 1.2 = 8.
  c.Fill(
      [=](float x, float y) {
        return std::fabs(
                   Sdf::RoundBox(x, y, w * 0.5f, h * 0.5f, w * 0.5f - 1.5f, h * 0.5f - 1.5f, r - 1.2f)) -
               1.2f;
      },
      Paint::Solid(kWhite), 0.95f);
}

std::optional<ArtImage> ThemeArt::Make(std::string_view id) {
  if (const int k = ThemeOf(id, "background"); k >= 0) {
    // Low resolution on purpose: soft gradients scale up cleanly and cost little memory.
    PixelCanvas c(360, 640, 100);
    Background(c, k);
    return c.ToImage();
  }
  if (const int k = ThemeOf(id, "intro"); k >= 0) {
    // Portrait like the screens it fills (the intro and game-over panels).
    PixelCanvas c(450, 800, 100);
    Intro(c, k);
    return c.ToImage();
  }
  return std::nullopt;
}

}  // namespace daub
