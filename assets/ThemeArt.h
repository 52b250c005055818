// The themes' pictures: a full-screen background and an intro picture per theme, each with its
// own mood (0 a sunny lagoon, 1 a candy sunset, 2 a starry night).
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class ThemeArt {
 public:
  static constexpr int kThemeCount = 3;
  // "theme/<k>/background" and "theme/<k>/intro"; mascots are MascotArt's.
  static std::optional<ArtImage> Make(std::string_view id);
  static void Background(PixelCanvas& c, int theme);
  static void Intro(PixelCanvas& c, int theme);
  // Parses "theme/<k>/<part>"; returns the theme or -1.
  static int ThemeOf(std::string_view id, std::string_view part);
};

}  // namespace daub
