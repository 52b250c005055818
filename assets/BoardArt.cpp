#include "assets/BoardArt.h"

#include "assets/ArtKit.h"
#include "assets/Paint.h"

namespace daub {

void BoardArt::Frame(PixelCanvas& c, const Box& box, float radius) {
  const float cx = (box.x0 + box.x1) * 0.5f;
  const float cy = (box.y0 + box.y1) * 0.5f;
  const float hw = (box.x1 - box.x0) * 0.5f;
  const float hh = (box.y1 - box.y0) * 0.5f;
  // A white card (tinted by the scene) with a soft inner bevel, so cells look set into it.
  c.Fill(
      box, [=](float x, float y) { return Sdf::RoundBox(x, y, cx, cy, hw, hh, radius); },
      Paint::Vertical(box.y0, Rgba::Hex(0xFFFFFF), box.y1, Rgba::Hex(0xE9E6F2)));
  const float inset = radius * 0.3f;
  c.Fill(
      box,
      [=](float x, float y) {
        return std::fabs(Sdf::RoundBox(x, y, cx, cy, hw - inset, hh - inset, radius - inset)) - inset * 0.18f;
      },
      Paint::Solid(Rgba::Hex(0x8A80A8)), 0.35f, inset * 0.4f);
}

void BoardArt::Cell(PixelCanvas& c, float cx, float cy, float h) {
  ArtKit::GlossyBox(c, cx, cy, h * 0.96f, h * 0.96f, h * 0.26f, Rgba::Hex(0xFFFBEE), Rgba::Hex(0xF3E3BE),
                    h * 0.1f);
}

void BoardArt::PatternCell(PixelCanvas& c, float cx, float cy, float h) {
  ArtKit::GlossyBox(c, cx, cy, h * 0.96f, h * 0.96f, h * 0.26f, Rgba::Hex(0xFFE27A), Rgba::Hex(0xFFA21F),
                    h * 0.1f);
  // A white inner line and a little star: the look reads by shape too, not only by gold.
  c.Fill(
      Box::Around(cx, cy, h, h),
      [=](float x, float y) {
        return std::fabs(Sdf::RoundBox(x, y, cx, cy - h * 0.05f, h * 0.8f, h * 0.78f, h * 0.18f)) - h * 0.03f;
      },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.75f);
  ArtKit::Sparkle(c, cx + h * 0.58f, cy - h * 0.6f, h * 0.26f, Rgba{1, 1, 1, 0.95f});
  ArtKit::Sparkle(c, cx - h * 0.62f, cy + h * 0.5f, h * 0.16f, Rgba{1, 1, 1, 0.8f});
}

void BoardArt::Daub(PixelCanvas& c, float cx, float cy, float h) {
  const Box box = Box::Around(cx, cy, h, h);
  const Rgba ink = Rgba::Hex(0xE8207A);
  // The blot: a wobbly splat with a few droplets, deep enough that the white number laid over it
  // (by the scene) reads clearly.
  auto blot = [=](float x, float y) {
    float d = Sdf::Blob(x, y, cx, cy, h * 0.76f, 7, 0.06f, 0.9f);
    d = Sdf::SmoothUnion(d, Sdf::Circle(x, y, cx + h * 0.8f, cy - h * 0.56f, h * 0.07f), h * 0.07f);
    d = Sdf::SmoothUnion(d, Sdf::Circle(x, y, cx - h * 0.86f, cy + h * 0.3f, h * 0.06f), h * 0.05f);
    d = Sdf::Union(d, Sdf::Circle(x, y, cx - h * 0.58f, cy - h * 0.84f, h * 0.05f));
    return d;
  };
  c.Fill(box, blot,
         Paint::Radial(cx - h * 0.2f, cy - h * 0.25f, h * 0.95f, ink.Mix(Rgba{1, 1, 1, 1}, 0.18f), ink),
         0.92f);
  // A darker wet edge gives the splat its outline, seen by shape as well as by colour.
  c.Fill(
      box, [=](float x, float y) { return std::fabs(blot(x, y) + h * 0.035f) - h * 0.035f; },
      Paint::Solid(ink.Scaled(0.65f)), 0.7f);
  // A check badge in the corner: unmistakable, and it leaves the number clear.
  const float bx = cx + h * 0.56f;
  const float by = cy + h * 0.56f;
  const float br = h * 0.3f;
  c.Fill(
      Box::Around(bx, by, br * 1.4f, br * 1.4f),
      [=](float x, float y) { return Sdf::Circle(x, y, bx, by + br * 0.1f, br * 1.02f); },
      Paint::Solid(Rgba{0.2f, 0.02f, 0.1f, 1}), 0.35f, br * 0.3f);
  c.Fill(
      Box::Around(bx, by, br, br), [=](float x, float y) { return Sdf::Circle(x, y, bx, by, br); },
      Paint::Solid(ink.Scaled(0.92f)));
  c.Fill(
      Box::Around(bx, by, br, br),
      [=](float x, float y) { return Sdf::Ring(x, y, bx, by, br * 0.92f, br * 0.08f); },
      Paint::Solid(Rgba{1, 1, 1, 1}));
  const Point a{bx - br * 0.45f, by + br * 0.02f};
  const Point m{bx - br * 0.1f, by + br * 0.38f};
  const Point e{bx + br * 0.5f, by - br * 0.36f};
  c.Fill(
      Box::Around(bx, by, br, br),
      [=](float x, float y) {
        return Sdf::Union(Sdf::Segment(x, y, a, m, br * 0.13f), Sdf::Segment(x, y, m, e, br * 0.13f));
      },
      Paint::Solid(Rgba{1, 1, 1, 1}));
}

std::optional<ArtImage> BoardArt::Make(std::string_view id) {
  if (id == "board/frame") {
    PixelCanvas c(256, 256, 256);
    Frame(c, {2, 2, 254, 254}, 40);
    return c.ToImage(64);
  }
  if (id == "board/cell") {
    PixelCanvas c(128, 128, 100);
    Cell(c, 50, 50, 49);
    return c.ToImage();
  }
  if (id == "board/pattern") {
    PixelCanvas c(128, 128, 100);
    PatternCell(c, 50, 50, 49);
    return c.ToImage();
  }
  if (id == "board/daub") {
    PixelCanvas c(128, 128, 100);
    Daub(c, 50, 50, 50);
    return c.ToImage();
  }
  if (id == "grid/open" || id == "grid/called") {
    PixelCanvas c(64, 64, 100);
    if (id == "grid/open") {
      c.Fill([](float x, float y) { return Sdf::RoundBox(x, y, 50, 50, 46, 46, 18); },
             Paint::Vertical(0, Rgba::Hex(0x2A3160, 0.62f), 100, Rgba::Hex(0x1A1F45, 0.7f)));
      c.Fill([](float x, float y) { return std::fabs(Sdf::RoundBox(x, y, 50, 50, 44, 44, 16)) - 1.6f; },
             Paint::Solid(Rgba{1, 1, 1, 0.18f}));
    } else {
      ArtKit::GlossyBox(c, 50, 50, 47, 47, 18, Rgba::Hex(0xFFE066), Rgba::Hex(0xFF9F1C), 8);
    }
    return c.ToImage();
  }
  return std::nullopt;
}

}  // namespace daub
