// Where the renderer gets sprite pixels: the build's sprite pack when it is there and knows the
// id, otherwise the art drawn in code (same pixels, only slower).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "assets/ArtImage.h"
#include "assets/SpritePack.h"

namespace daub {

class SpriteLibrary {
 public:
  // Opens "sprites.pack" in `assetFolder` (when given); logs once when it is missing.
  explicit SpriteLibrary(const std::filesystem::path& assetFolder = {});
  std::optional<ArtImage> Get(std::string_view id);
  bool HasPack() const { return pack_.IsOpen(); }

 private:
  SpritePack pack_;
};

}  // namespace daub
