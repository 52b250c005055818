// Sprite textures by sprite id, made on first use from a SpriteProvider. The empty id is a
// 1x1 white texel (plain rectangles); ids the provider does not know get the fallback shape.
// Textures not asked for in a while are let go (the menu's art during a match, the intro panel
// once it has gone), so memory holds what the screen shows; one asked for again is remade.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>

#include "sdl/video/SpritePixels.h"

namespace daub {

class SpriteAtlas {
 public:
  struct Sprite {
    SDL_Texture* texture = nullptr;  // null when the texture could not be made
    int width = 1;
    int height = 1;
    int border = 0;
    bool isOpaque = false;  // every texel fully opaque: drawn without blending, it hides what is under it
  };

  SpriteAtlas(SDL_Renderer* renderer, SpriteProvider provider);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // Valid until the next DropUnused.
  const Sprite& Get(std::string_view id);
  std::size_t Size() const { return sprites_.size(); }
  // Counts a painted frame; frees the textures no frame has asked for in the last `frames`.
  void DropUnused(std::uint64_t frames);
  void NextFrame() { ++frame_; }

 private:
  Sprite MakeTexture(const SpritePixels& pixels) const;

  SDL_Renderer* renderer_;
  SpriteProvider provider_;
  struct Held {
    Sprite sprite;
    std::uint64_t lastUsed = 0;
  };
  std::map<std::string, Held, std::less<>> sprites_;
  std::uint64_t frame_ = 0;
};

}  // namespace daub
