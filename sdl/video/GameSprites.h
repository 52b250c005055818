// The game's sprite provider: the procedural art of assets/ (read from the build's sprite pack
// when there), then the renderer's own plain shapes for the ids only it knows.
#pragma once

#include "sdl/video/SpritePixels.h"

namespace daub {

class GameSprites {
 public:
  static SpriteProvider Provider();
};

}  // namespace daub
