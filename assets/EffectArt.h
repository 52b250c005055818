// Particle pieces, white so each particle's colour tints them: a soft-glowing star and a
// confetti strip.
#pragma once

#include <optional>
#include <string_view>

#include "assets/ArtImage.h"

namespace daub {

class EffectArt {
 public:
  static std::optional<ArtImage> Make(std::string_view id);
};

}  // namespace daub
