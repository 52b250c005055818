#include "assets/BallArt.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/ArtKit.h"
#include "assets/Paint.h"
#include "assets/StrokeText.h"

namespace daub {

Rgba BallArt::ColumnColour(int column) {
  static constexpr std::array<std::uint32_t, 5> kColours{0x1E7FE0, 0xE23B3B, 0x2EA84A, 0xF7A600, 0x8E3FC4};
  return Rgba::Hex(kColours[static_cast<std::size_t>(std::clamp(column, 0, 4))]);
}

void BallArt::Draw(PixelCanvas& c, float cx, float cy, float r, int column) {
  const Rgba base = ColumnColour(column);
  ArtKit::DiscShadow(c, cx, cy + r * 0.06f, r, 0.3f);
  ArtKit::GlossyDisc(c, cx, cy, r, base);
  // The white disc for the letter and number, ringed in the column colour.
  // Wide enough for the letter above a two-digit number at a size read at a glance.
  const float discR = r * 0.72f;
  const Box box = Box::Around(cx, cy, r, r);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, discR + r * 0.05f); },
      Paint::Solid(base.Scaled(0.7f)), 0.5f, r * 0.04f);
  c.Fill(
      box, [=](float x, float y) { return Sdf::Circle(x, y, cx, cy, discR); },
      Paint::Vertical(cy - discR, Rgba::Hex(0xFFFFFF), cy + discR, Rgba::Hex(0xE6E8EF)));
  // A faint gloss across the disc's top, so it sits under the ball's shine.
  c.Fill(
      box,
      [=](float x, float y) {
        return Sdf::Ellipse(x, y, cx - r * 0.1f, cy - discR * 0.55f, discR * 0.7f, discR * 0.3f);
      },
      Paint::Solid(Rgba{1, 1, 1, 1}), 0.5f, r * 0.08f);
}

void BallArt::DrawCalled(PixelCanvas& c, float cx, float cy, float r, int number) {
  const int column = std::clamp((number - 1) / 15, 0, 4);
  Draw(c, cx, cy, r, column);
  // Laid out as in play: a small letter over a large number.
  const Rgba ink = Rgba::Hex(0x1A1A26);
  StrokeText::Draw(c, std::string(1, "BINGO"[column]), cx, cy - r * 0.4f, r * 0.24f, ink, 0.2f);
  StrokeText::Draw(c, std::to_string(number), cx, cy + r * 0.17f, r * 0.5f, ink, 0.19f);
}

std::optional<ArtImage> BallArt::Make(std::string_view id) {
  static constexpr std::string_view kLetters = "BINGO";
  if (id.size() != 6 || id.substr(0, 5) != "ball/") return std::nullopt;
  const std::size_t column = kLetters.find(id[5]);
  if (column == std::string_view::npos) return std::nullopt;
  PixelCanvas c(160, 160, 100);
  Draw(c, 50, 49.5f, 44, static_cast<int>(column));
  return c.ToImage();
}

}  // namespace daub
