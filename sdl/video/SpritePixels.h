// A sprite as plain RGBA pixels, before it becomes a texture. `border` is the 9-slice inset in
// texels: the corners that sliced images keep unscaled.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace daub {

struct SpritePixels {
  int width = 0;
  int height = 0;
  int border = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, rows top to bottom, straight alpha
};

// Makes the pixels of a sprite id on first use; nullopt when it does not know the id.
using SpriteProvider = std::function<std::optional<SpritePixels>(std::string_view id)>;

}  // namespace daub
