// Sprite textures by sprite id, made on first use from a SpriteProvider. The empty id is a
// 1x1 white texel (plain rectangles); ids the provider does not know get the fallback shape.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>

#include "render/SpritePixels.h"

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

  const Sprite& Get(std::string_view id);
  std::size_t Size() const { return sprites_.size(); }

 private:
  Sprite MakeTexture(const SpritePixels& pixels) const;

  SDL_Renderer* renderer_;
  SpriteProvider provider_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace daub
