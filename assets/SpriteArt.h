// Every sprite of the game, drawn in code: the renderer asks for an id the first time it is
// used and keeps the texture. Output is deterministic (no randomness, no clock).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/ArtImage.h"

namespace daub {

class SpriteArt {
 public:
  // RGBA8 pixels (straight alpha, rows top to bottom) of `id`; empty, with w = h = 0, for an
  // id this art does not know.
  static std::vector<std::uint8_t> Make(const std::string& id, int& w, int& h);
  // The same with the 9-slice border; nullopt for an unknown id.
  static std::optional<ArtImage> Draw(std::string_view id);
  // Every id the art knows, for tests and for warming a cache.
  static const std::vector<std::string>& Ids();
};

}  // namespace daub
