// Paints a DrawList with an SDL_Renderer: sprites (simple, 9-sliced, filled horizontally,
// vertically or radially), text, particles, all tinted and alpha-blended, scaled into a
// viewport. The same painter serves the window and the offscreen software renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL2/SDL.h>

#include "sdl/video/DrawList.h"
#include "sdl/video/SpriteAtlas.h"
#include "sdl/video/TextCache.h"
#include "sdl/video/Viewport.h"

namespace daub {

class SdlPainter {
 public:
  struct Options {
    FontFiles fonts;
    // Twice the most texts one screen shows (about 160: two cards and the numbers grid); a
    // bigger cache only keeps old clock and score texts alive.
    std::size_t textCacheSize = 256;
    SpriteProvider sprites;  // null: the game's art (GameSprites)
    // Textures of sprites and texts no frame has drawn for this many frames are freed.
    std::uint64_t keepUnusedFrames = 600;
  };

  explicit SdlPainter(SDL_Renderer* renderer);
  SdlPainter(SDL_Renderer* renderer, Options options);

  // Paints the list from its last command that covers every pixel of the renderer's clip (or
  // the whole output without one) with opaque texels: what lies under it would be painted over.
  void Paint(const DrawList& list, const Viewport& viewport);
  // The index of that command, or the list's size when nothing covers the target.
  std::size_t ScreenCover(const DrawList& list, const Viewport& viewport);

  SpriteAtlas& Atlas() { return atlas_; }
  TextCache& Texts() { return texts_; }

 private:
  void PaintImage(const DrawCommand& c, const Viewport& v);
  void PaintSliced(const SpriteAtlas::Sprite& sprite, const DrawCommand& c, const SDL_FRect& dst,
                   float scale);
  void PaintFilled(const SpriteAtlas::Sprite& sprite, const DrawCommand& c, const SDL_FRect& dst);
  void PaintText(const DrawCommand& c, const Viewport& v);
  void PaintParticles(const DrawCommand& c, const Viewport& v);
  // A convex or centre-star polygon given in the rect's unit square (v down), as a fan from
  // its first point, textured with the whole sprite.
  void PaintFan(SDL_Texture* texture, const DrawCommand& c, const SDL_FRect& dst);
  bool IsOpaque(const DrawCommand& c, const SpriteAtlas::Sprite& sprite) const;
  void Blit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, float rotation,
            SDL_FPoint pivot);

  SDL_Renderer* renderer_;
  SpriteAtlas atlas_;
  TextCache texts_;
  std::vector<SDL_FPoint> fan_;  // unit-square points, reused between calls
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::uint64_t keepUnusedFrames_;
  std::uint64_t painted_ = 0;
};

}  // namespace daub
