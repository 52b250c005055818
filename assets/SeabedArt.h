// "menu/seabed": the lagoon's floor along the bottom of the menu, for phones tall enough to show
// sea below the buttons: seaweed and coral up the side edges, low rocks, a starfish and a shell
// in the middle, and a small school of fish. The middle stays low so it never reaches the
// buttons; only the edges grow tall.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/PixelCanvas.h"

namespace daub {

class SeabedArt {
 public:
  // The picture's size in the menu's canvas units (it is drawn at the bottom, full width).
  static constexpr float kWidth = 1080;
  static constexpr float kHeight = 600;
  // How high above the bottom the middle part (between the side plants) reaches.
  static constexpr float kMiddleReach = 340;
  static std::optional<ArtImage> Make(std::string_view id);
  static void Draw(PixelCanvas& c);
};

}  // namespace daub
