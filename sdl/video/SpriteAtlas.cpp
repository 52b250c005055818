#include "sdl/video/SpriteAtlas.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "sdl/video/ProceduralSprites.h"

namespace daub {

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, SpriteProvider provider)
    : renderer_(renderer), provider_(std::move(provider)) {}

SpriteAtlas::~SpriteAtlas() {
  for (auto& [id, held] : sprites_) {
    if (held.sprite.texture != nullptr) SDL_DestroyTexture(held.sprite.texture);
  }
}

void SpriteAtlas::DropUnused(std::uint64_t frames) {
  std::erase_if(sprites_, [this, frames](auto& entry) {
    const Held& held = entry.second;
    if (frame_ - held.lastUsed <= frames) return false;
    if (held.sprite.texture != nullptr) SDL_DestroyTexture(held.sprite.texture);
    return true;
  });
}

const SpriteAtlas::Sprite& SpriteAtlas::Get(std::string_view id) {
  if (auto it = sprites_.find(id); it != sprites_.end()) {
    it->second.lastUsed = frame_;
    return it->second.sprite;
  }

  SpritePixels pixels;
  if (id.empty()) {
    pixels = {1, 1, 0, {255, 255, 255, 255}};
  } else if (auto made = provider_ ? provider_(id) : std::nullopt;
             made && made->width > 0 && made->height > 0) {
    pixels = std::move(*made);
  } else {
    pixels = ProceduralSprites::Fallback();
  }
  return sprites_.emplace(std::string(id), Held{MakeTexture(pixels), frame_}).first->second.sprite;
}

SpriteAtlas::Sprite SpriteAtlas::MakeTexture(const SpritePixels& pixels) const {
  Sprite sprite{nullptr, pixels.width, pixels.height, pixels.border, false};
  const std::size_t expected =
      static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4;
  if (pixels.rgba.size() != expected) {
    Log::Warning(fmt::format("Sprite pixels of the wrong size ({} bytes for {}x{})", pixels.rgba.size(),
                             pixels.width, pixels.height));
    return sprite;
  }
  sprite.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     pixels.width, pixels.height);
  if (sprite.texture == nullptr) {
    Log::Warning(fmt::format("Could not make a sprite texture: {}", SDL_GetError()));
    return sprite;
  }
  SDL_UpdateTexture(sprite.texture, nullptr, pixels.rgba.data(), pixels.width * 4);
  sprite.isOpaque = true;
  for (std::size_t a = 3; a < pixels.rgba.size() && sprite.isOpaque; a += 4)
    sprite.isOpaque = pixels.rgba[a] == 255;
  SDL_SetTextureBlendMode(sprite.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(sprite.texture, SDL_ScaleModeLinear);
  return sprite;
}

}  // namespace daub
