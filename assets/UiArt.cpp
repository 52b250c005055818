#include "assets/UiArt.h"

#include <numbers>

#include "assets/ArtKit.h"
#include "assets/Paint.h"

namespace daub {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
const Rgba kWhite{1, 1, 1, 1};

}  // namespace

ArtImage UiArt::Shape(std::string_view id) {
  if (id == "ui/circle") {
    PixelCanvas c(128, 128, 128);
    c.Fill([](float x, float y) { return Sdf::Circle(x, y, 64, 64, 63.5f); }, Paint::Solid(kWhite));
    return c.ToImage(64);
  }
  if (id == "ui/ring") {
    PixelCanvas c(160, 160, 160);
    c.Fill([](float x, float y) { return Sdf::Ring(x, y, 80, 80, 72.5f, 7); }, Paint::Solid(kWhite));
    return c.ToImage(80);
  }
  if (id == "ui/rounded") {
    PixelCanvas c(96, 96, 96);
    c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 48, 48, 47.5f, 47.5f, 28); },
           Paint::Solid(kWhite));
    return c.ToImage(30);
  }
  if (id == "ui/bar") {
    // A capsule track with a soft gloss; filled horizontally for progress.
    PixelCanvas c(96, 48, 96);
    c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 48, 24, 47.5f, 23.5f, 23.5f); },
           Paint::Vertical(0, kWhite, 48, Rgba{0.86f, 0.86f, 0.86f, 1}));
    c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 48, 15, 40, 7, 7); },
           Paint::Solid(Rgba{1, 1, 1, 0.5f}));
    return c.ToImage(24);
  }
  if (id == "ui/button") {
    // White and glossy with a lip; the scene's colour makes it green, orange or blue.
    PixelCanvas c(160, 160, 160);
    ArtKit::GlossyBox(c, 80, 80, 79.5f, 79.5f, 44, kWhite, Rgba{0.8f, 0.8f, 0.8f, 1}, 12);
    return c.ToImage(56);
  }
  // "ui/panel": a soft card with a faint edge.
  PixelCanvas c(160, 160, 160);
  c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 80, 80, 79.5f, 79.5f, 48); },
         Paint::Vertical(0, kWhite, 160, Rgba{0.93f, 0.93f, 0.93f, 1}));
  c.Fill([](float x, float y) { return std::fabs(Sdf::RoundBox(x, y, 80, 80, 78, 78, 46.5f)) - 1.5f; },
         Paint::Solid(Rgba{0.74f, 0.74f, 0.74f, 1}), 0.5f);
  return c.ToImage(56);
}

void UiArt::BingoButton(PixelCanvas& c, float cx, float cy, float hw, float hh, bool lit) {
  if (lit) {
    // The glow says "press me" from across the screen.
    const Box halo = Box::Around(cx, cy, hw + hh, hh * 2);
    c.Fill(
        halo, [=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, hw, hh, hh) - hh * 0.2f; },
        Paint::Solid(Rgba::Hex(0xFFD54A)), 0.9f, hh * 0.9f);
    c.Fill(
        halo, [=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, hw, hh, hh) - hh * 0.06f; },
        Paint::Solid(Rgba::Hex(0xFFF3B0)), 1, hh * 0.3f);
    ArtKit::GlossyBox(c, cx, cy, hw, hh, hh, Rgba::Hex(0xFFC83D), Rgba::Hex(0xFF5E1A), hh * 0.18f);
    c.Fill(
        Box::Around(cx, cy, hw, hh),
        [=](float x, float y) { return std::fabs(Sdf::RoundBox(x, y, cx, cy, hw, hh, hh)) - hh * 0.04f; },
        Paint::Solid(Rgba::Hex(0xFFF6C8)), 0.9f);
    ArtKit::Sparkle(c, cx - hw * 0.86f, cy - hh * 0.72f, hh * 0.42f, kWhite);
    ArtKit::Sparkle(c, cx + hw * 0.9f, cy + hh * 0.55f, hh * 0.3f, kWhite);
    ArtKit::Sparkle(c, cx + hw * 0.72f, cy - hh * 0.95f, hh * 0.2f, kWhite);
  } else {
    ArtKit::GlossyBox(c, cx, cy, hw, hh, hh, Rgba::Hex(0x8C89B8), Rgba::Hex(0x55527F), hh * 0.18f);
  }
}

void UiArt::Badge(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
  ArtKit::DiscShadow(c, cx, cy + r * 0.05f, r, 0.3f);
  ArtKit::GlossyDisc(c, cx, cy, r, colour);
}

void UiArt::Gear(PixelCanvas& c, float cx, float cy, float r, Rgba colour) {
  c.Fill(
      Box::Around(cx, cy, r, r),
      [=](float x, float y) {
        // Fold the plane into one tooth's sector, then measure that tooth and the hub.
        const float dx = x - cx;
        const float dy = y - cy;
        const float sector = 2 * kPi / 8;
        float a = std::atan2(dy, dx);
        a = a - sector * std::round(a / sector);
        const float len = Sdf::Len(dx, dy);
        const float lx = len * std::cos(a);
        const float ly = len * std::sin(a);
        const float hub = Sdf::Circle(lx, ly, 0, 0, r * 0.7f);
        const float tooth = Sdf::RoundBox(lx, ly, r * 0.78f, 0, r * 0.22f, r * 0.17f, r * 0.06f);
        return Sdf::Subtract(Sdf::SmoothUnion(hub, tooth, r * 0.06f), Sdf::Circle(lx, ly, 0, 0, r * 0.3f));
      },
      Paint::Solid(colour));
}

ArtImage UiArt::Icon(std::string_view id) {
  PixelCanvas c(128, 128, 100);
  if (id == "icon/settings") {
    Badge(c, 50, 49, 45, Rgba::Hex(0x7A4FD0));
    Gear(c, 50, 49, 27, kWhite);
  } else if (id == "icon/grid") {
    Badge(c, 50, 49, 45, Rgba::Hex(0x16A6A0));
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        const float x0 = 31 + static_cast<float>(col) * 19;
        const float y0 = 30 + static_cast<float>(row) * 19;
        c.Fill(
            Box::Around(x0, y0, 8, 8),
            [=](float x, float y) { return Sdf::RoundBox(x, y, x0, y0, 7, 7, 2.5f); }, Paint::Solid(kWhite));
      }
    }
  } else {
    Badge(c, 50, 49, 45, Rgba::Hex(0xE5383B));
    c.Fill(
        Box::Around(50, 49, 22, 22),
        [](float x, float y) {
          return Sdf::Union(Sdf::Segment(x, y, {35, 34}, {65, 64}, 6.5f),
                            Sdf::Segment(x, y, {65, 34}, {35, 64}, 6.5f));
        },
        Paint::Solid(kWhite));
  }
  return c.ToImage();
}

void UiArt::MusicNotes(PixelCanvas& c, float gx, float gy, Rgba ink) {
  // Two beamed quavers: tilted heads, stems and a slanted beam.
  const float h1x = gx - 10;
  const float h1y = gy + 12;
  const float h2x = gx + 10;
  const float h2y = gy + 8;
  c.Fill(
      Box::Around(gx, gy, 24, 26),
      [=](float x, float y) {
        auto head = [&](float hx, float hy) {
          // An ellipse leaning up to the right: rotate the point into the head's frame.
          const float dx = x - hx;
          const float dy = y - hy;
          const float cs = 0.87f;
          const float sn = -0.5f;
          return Sdf::Ellipse(dx * cs - dy * sn, dx * sn + dy * cs, 0, 0, 6.2f, 4.4f);
        };
        float d = Sdf::Union(head(h1x, h1y), head(h2x, h2y));
        d = Sdf::Union(d, Sdf::Segment(x, y, {h1x + 5, h1y - 2}, {h1x + 5, gy - 16}, 1.7f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {h2x + 5, h2y - 2}, {h2x + 5, gy - 20}, 1.7f));
        d = Sdf::Union(d, Sdf::Segment(x, y, {h1x + 5, gy - 15}, {h2x + 5, gy - 19}, 3.6f));
        return d;
      },
      Paint::Solid(ink));
}

ArtImage UiArt::Toggle(ToggleGlyph glyph, bool on) {
  // A round button: green and lively when on, grey and struck through when off, so the state
  // reads by shape as well as by colour.
  PixelCanvas c(160, 160, 100);
  Badge(c, 50, 49, 45, on ? Rgba::Hex(0x2FB457) : Rgba::Hex(0x8D8B9C));
  const Rgba ink = on ? kWhite : Rgba{1, 1, 1, 0.85f};
  const float gx = 50;
  const float gy = 49;
  if (glyph == ToggleGlyph::Haptic) {
    // A phone, with buzz marks either side when on.
    c.Fill(
        Box::Around(gx, gy, 14, 20),
        [=](float x, float y) {
          return Sdf::Subtract(Sdf::RoundBox(x, y, gx, gy, 10, 17, 3.5f),
                               Sdf::RoundBox(x, y, gx, gy - 1, 6.5f, 11.5f, 1));
        },
        Paint::Solid(ink));
    if (on) {
      c.Fill(
          Box::Around(gx, gy, 30, 20),
          [=](float x, float y) {
            return Sdf::Union(Sdf::Arc(x, y, gx, gy, 20, -0.6f, 0.6f, 2.4f),
                              Sdf::Arc(x, y, gx, gy, 20, kPi - 0.6f, kPi + 0.6f, 2.4f));
          },
          Paint::Solid(ink));
    }
  } else if (glyph == ToggleGlyph::Music) {
    MusicNotes(c, gx, gy, ink);
  } else {
    const float sx = on ? gx - 6 : gx - 4;
    const Point body[] = {{sx - 14, gy - 6}, {sx - 6, gy - 6}, {sx + 4, gy - 15},
                          {sx + 4, gy + 15}, {sx - 6, gy + 6}, {sx - 14, gy + 6}};
    c.Fill(
        Box::Around(sx - 5, gy, 12, 17),
        [&body](float x, float y) { return Sdf::Polygon(x, y, body) - 1.2f; }, Paint::Solid(ink));
    if (on) {
      c.Fill(
          Box::Around(sx + 14, gy, 16, 20),
          [=](float x, float y) {
            return Sdf::Union(Sdf::Arc(x, y, sx + 4, gy, 9, -0.8f, 0.8f, 2.4f),
                              Sdf::Arc(x, y, sx + 4, gy, 17, -0.8f, 0.8f, 2.4f));
          },
          Paint::Solid(ink));
    }
  }
  if (!on) {
    // The strike: white with a dark edge so it reads over the glyph.
    auto strike = [=](float x, float y) {
      return Sdf::Segment(x, y, {gx - 22, gy - 22}, {gx + 22, gy + 22}, 3.2f);
    };
    const Box box = Box::Around(gx, gy, 26, 26);
    c.Fill(
        box, [=](float x, float y) { return strike(x, y) - 2.2f; }, Paint::Solid(Rgba::Hex(0x5A586A)));
    c.Fill(box, strike, Paint::Solid(kWhite));
  }
  return c.ToImage();
}

std::optional<ArtImage> UiArt::Make(std::string_view id) {
  if (id == "ui/panel" || id == "ui/button" || id == "ui/rounded" || id == "ui/circle" || id == "ui/ring" ||
      id == "ui/bar") {
    return Shape(id);
  }
  if (id == "bingo/plain" || id == "bingo/lit") {
    // 8:5, the button's own shape; the capsule fills most of it, leaving room for the glow.
    PixelCanvas c(320, 200, 160);
    BingoButton(c, 80, 50, 74, 33, id == "bingo/lit");
    return c.ToImage();
  }
  if (id == "icon/settings" || id == "icon/grid" || id == "icon/close") return Icon(id);
  if (id == "haptic/on" || id == "haptic/off") return Toggle(ToggleGlyph::Haptic, id == "haptic/on");
  if (id == "audio/on" || id == "audio/off") return Toggle(ToggleGlyph::Sound, id == "audio/on");
  if (id == "audio/music/on" || id == "audio/music/off")
    return Toggle(ToggleGlyph::Music, id == "audio/music/on");
  return std::nullopt;
}

}  // namespace daub
