// The tutorial's page pictures: small diagrams made of the game's own pieces.
// 0 daub a called number, 1 the newest ball and its countdown ring, 2 call bingo on a full
// line, 3 fill the bar for boosters, 4 beat the clock, 5 the patterns that count.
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
