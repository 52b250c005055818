// A finished piece of procedural art: RGBA8 pixels, straight alpha, rows top to bottom.
// `border` is the 9-slice inset in texels for sprites drawn stretched (panels, buttons).
#pragma once

#include <cstdint>
#include <vector>

namespace daub {

struct ArtImage {
  int width = 0;
  int height = 0;
  int border = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace daub
