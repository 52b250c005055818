// The tutorial's page pictures: small diagrams made of the game's own pieces.
// 0 daub a called number, 1 the newest ball and its countdown ring, 2 a miss and the grid of
// called numbers, 3 call bingo on a full line, 4 fill the bar for boosters, 5 beat the clock.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"

namespace daub {

class TutorialArt {
 public:
  static constexpr int kPageCount = 6;
  static std::optional<ArtImage> Make(std::string_view id);
};

}  // namespace daub
