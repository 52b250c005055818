// Interface pieces. The "ui/" shapes are white so each image's colour tints them; the bingo
// button, the icons and the toggles are finished art drawn in their own colours.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class UiArt {
 public:
  static std::optional<ArtImage> Make(std::string_view id);

  // The bingo button's capsule centred at (cx, cy), half size (hw, hh); lit glows.
  static void BingoButton(PixelCanvas& c, float cx, float cy, float hw, float hh, bool lit);
  // A round glossy badge with a white gear, grid or cross.
  static void Badge(PixelCanvas& c, float cx, float cy, float r, Rgba colour);
  static void Gear(PixelCanvas& c, float cx, float cy, float r, Rgba colour);

 private:
  static ArtImage Shape(std::string_view id);
  static ArtImage Icon(std::string_view id);
  enum class ToggleGlyph { Haptic, Sound, Music };
  static ArtImage Toggle(ToggleGlyph glyph, bool on);
  static void MusicNotes(PixelCanvas& c, float gx, float gy, Rgba ink);
};

}  // namespace daub
