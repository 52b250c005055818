#include "sdl/video/GameSprites.h"

#include "assets/AssetFolder.h"
#include "assets/SpriteLibrary.h"
#include "sdl/video/ProceduralSprites.h"

namespace daub {

SpriteProvider GameSprites::Provider() {
  return [](std::string_view id) -> std::optional<SpritePixels> {
    // One library for the process: the pack's index is read once, whoever paints.
    static SpriteLibrary library(AssetFolder::Find());
    if (auto art = library.Get(id))
      return SpritePixels{art->width, art->height, art->border, std::move(art->rgba)};
    return ProceduralSprites::Make(id);
  };
}

}  // namespace daub
