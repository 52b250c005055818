#include "sdl/video/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "sdl/video/GameSprites.h"
#include "sdl/video/ProceduralSprites.h"

namespace daub {
namespace {

constexpr float kPi = 3.14159265358979f;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); }

void Tint(SDL_Texture* texture, const Color& color) {
  SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
  SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

SDL_FRect ToOutput(const Rect& r, const Viewport& v) {
  return {r.x * v.scale + v.offsetX, r.y * v.scale + v.offsetY, r.width * v.scale, r.height * v.scale};
}

// The point where a ray from the unit square's centre leaves it; angle clockwise from 12 o'clock.
SDL_FPoint RadialEdge(float degrees, bool clockwise) {
  const float rad = degrees * kPi / 180.0f;
  const float dx = (clockwise ? 1.0f : -1.0f) * std::sin(rad);
  const float dy = -std::cos(rad);
  const float t = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}

// True when nothing of the command can land on the screen (rotation allowed for): the second
// card waiting beside the first, panels parked above the top. Particles fly beyond their rect,
// so they are always painted.
bool OffScreen(const DrawCommand& c, float screenWidth, float screenHeight) {
  if (c.kind == DrawCommand::Kind::Particles) return false;
  const float w = c.rect.width;
  const float h = c.rect.height;
  const float reach = c.rotation != 0 ? 0.5f * std::sqrt(w * w + h * h) : 0.0f;
  const Vec2 centre = c.rect.Center();
  const float halfW = c.rotation != 0 ? reach : w * 0.5f;
  const float halfH = c.rotation != 0 ? reach : h * 0.5f;
  return centre.x + halfW < 0 || centre.y + halfH < 0 || centre.x - halfW > screenWidth ||
         centre.y - halfH > screenHeight;
}

// Whole pixels up to 24, then steps of about 6 percent: a texture is never drawn more than that
// much smaller than it was rendered, which keeps it crisp.
int LadderPixels(float exact) {
  const int whole = static_cast<int>(std::ceil(exact - 0.01f));
  if (whole <= 24) return std::max(1, whole);
  const float step = std::log(1.06f);
  const int rung = static_cast<int>(std::ceil(std::log(exact / 24.0f) / step - 1e-4f));
  return static_cast<int>(std::ceil(24.0f * std::exp(step * static_cast<float>(rung)) - 1e-3f));
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : SdlPainter(renderer, Options{}) {}

SdlPainter::SdlPainter(SDL_Renderer* renderer, Options options)
    : renderer_(renderer),
      atlas_(renderer, options.sprites ? std::move(options.sprites) : GameSprites::Provider()),
      texts_(renderer, std::move(options.fonts), options.textCacheSize),
      keepUnusedFrames_(options.keepUnusedFrames) {}

std::size_t SdlPainter::ScreenCover(const DrawList& list, const Viewport& viewport) {
  SDL_Rect target{0, 0, 0, 0};
  if (SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
    SDL_RenderGetClipRect(renderer_, &target);
  } else {
    SDL_GetRendererOutputSize(renderer_, &target.w, &target.h);
  }
  // A pixel is painted when its centre is inside; the margin keeps ties out.
  const float left = static_cast<float>(target.x) + 0.49f;
  const float top = static_cast<float>(target.y) + 0.49f;
  const float right = static_cast<float>(target.x + target.w) - 0.49f;
  const float bottom = static_cast<float>(target.y + target.h) - 0.49f;
  const auto& commands = list.Commands();
  for (std::size_t i = commands.size(); i-- > 0;) {
    const DrawCommand& c = commands[i];
    // Cheap tests first: few commands are opaque full-screen images.
    if (c.kind != DrawCommand::Kind::Image || c.imageType == Image::Type::Filled || c.rotation != 0 ||
        c.color.a < 1)
      continue;
    const SDL_FRect r = ToOutput(c.rect, viewport);
    if (r.x > left || r.y > top || r.x + r.w < right || r.y + r.h < bottom) continue;
    if (IsOpaque(c, atlas_.Get(c.Sprite()))) return i;
  }
  return commands.size();
}

bool SdlPainter::IsOpaque(const DrawCommand& c, const SpriteAtlas::Sprite& sprite) const {
  return sprite.isOpaque && c.color.a >= 1;
}

void SdlPainter::Paint(const DrawList& list, const Viewport& viewport) {
  const std::size_t cover = ScreenCover(list, viewport);
  const auto& commands = list.Commands();
  for (std::size_t i = cover < commands.size() ? cover : 0; i < commands.size(); ++i) {
    const DrawCommand& c = commands[i];
    if (OffScreen(c, static_cast<float>(list.ScreenWidth()), static_cast<float>(list.ScreenHeight())))
      continue;
    switch (c.kind) {
      case DrawCommand::Kind::Image:
        PaintImage(c, viewport);
        break;
      case DrawCommand::Kind::Text:
        PaintText(c, viewport);
        break;
      case DrawCommand::Kind::Particles:
        PaintParticles(c, viewport);
        break;
    }
  }
  atlas_.NextFrame();
  texts_.NextFrame();
  // A sweep a second is plenty; between sweeps nothing is freed.
  if (++painted_ % 60 == 0) {
    atlas_.DropUnused(keepUnusedFrames_);
    texts_.DropUnused(keepUnusedFrames_);
  }
}

void SdlPainter::Blit(SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect& dst, float rotation,
                      SDL_FPoint pivot) {
  if (rotation == 0) {
    SDL_RenderCopyF(renderer_, texture, src, &dst);
    return;
  }
  // SDL turns clockwise and about a point relative to the destination's corner.
  const SDL_FPoint centre{pivot.x - dst.x, pivot.y - dst.y};
  SDL_RenderCopyExF(renderer_, texture, src, &dst, -static_cast<double>(rotation), &centre, SDL_FLIP_NONE);
}

void SdlPainter::PaintImage(const DrawCommand& c, const Viewport& v) {
  const SpriteAtlas::Sprite& sprite = atlas_.Get(c.Sprite());
  if (sprite.texture == nullptr || c.rect.width <= 0 || c.rect.height <= 0) return;
  const SDL_FRect dst = ToOutput(c.rect, v);
  // Blending an opaque texel changes nothing but costs a read of the target.
  SDL_SetTextureBlendMode(sprite.texture, IsOpaque(c, sprite) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

  if (c.imageType == Image::Type::Filled) {
    PaintFilled(sprite, c, dst);
    return;
  }
  Tint(sprite.texture, c.color);
  if (c.imageType == Image::Type::Sliced && sprite.border > 0) {
    PaintSliced(sprite, c, dst, v.scale);
    return;
  }
  Blit(sprite.texture, nullptr, dst, c.rotation, {dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f});
}

void SdlPainter::PaintSliced(const SpriteAtlas::Sprite& sprite, const DrawCommand& c, const SDL_FRect& dst,
                             float scale) {
  // Corners keep their size (in texels times the sprite scale); edges and centre stretch.
  const int b = std::min({sprite.border, sprite.width / 2, sprite.height / 2});
  const float bd = std::min({static_cast<float>(b) * c.spriteScale * scale, dst.w * 0.5f, dst.h * 0.5f});
  const int sx[4] = {0, b, sprite.width - b, sprite.width};
  const int sy[4] = {0, b, sprite.height - b, sprite.height};
  // Piece edges on whole pixels: at fractional scales neighbours would each cover a part of the
  // shared pixel column, and the blend of the two shows as a faint seam.
  const float dx[4] = {std::round(dst.x), std::round(dst.x + bd), std::round(dst.x + dst.w - bd),
                       std::round(dst.x + dst.w)};
  const float dy[4] = {std::round(dst.y), std::round(dst.y + bd), std::round(dst.y + dst.h - bd),
                       std::round(dst.y + dst.h)};
  const SDL_FPoint pivot{dst.x + dst.w * 0.5f, dst.y + dst.h * 0.5f};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect piece{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (src.w <= 0 || src.h <= 0 || piece.w <= 0 || piece.h <= 0) continue;
      Blit(sprite.texture, &src, piece, c.rotation, pivot);
    }
  }
}

void SdlPainter::PaintFilled(const SpriteAtlas::Sprite& sprite, const DrawCommand& c, const SDL_FRect& dst) {
  const float f = c.fillAmount;
  if (f <= 0) return;
  fan_.clear();
  switch (c.fillMethod) {
    case Image::FillMethod::Horizontal:  // grows from the left
      fan_.insert(fan_.end(), {{0, 0}, {f, 0}, {f, 1}, {0, 1}});
      break;
    case Image::FillMethod::Vertical:  // grows from the bottom
      fan_.insert(fan_.end(), {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}});
      break;
    case Image::FillMethod::Radial360: {
      // A fan from the centre, starting at 12 o'clock. The square's corners are vertices, so the
      // outline is exact and stays exact once the unit square is stretched onto the rect.
      const float end = f * 360.0f;
      fan_.push_back({0.5f, 0.5f});
      fan_.push_back(RadialEdge(0, c.fillClockwise));
      for (float corner = 45; corner < end; corner += 90) fan_.push_back(RadialEdge(corner, c.fillClockwise));
      fan_.push_back(RadialEdge(end, c.fillClockwise));
      break;
    }
  }
  PaintFan(sprite.texture, c, dst);
}

void SdlPainter::PaintFan(SDL_Texture* texture, const DrawCommand& c, const SDL_FRect& dst) {
  const SDL_Color color{Channel(c.color.r), Channel(c.color.g), Channel(c.color.b), Channel(c.color.a)};
  const float cx = dst.x + dst.w * 0.5f;
  const float cy = dst.y + dst.h * 0.5f;
  // Screen rotation is counter-clockwise with y pointing down.
  const float rad = c.rotation * kPi / 180.0f;
  const float cs = std::cos(rad);
  const float sn = std::sin(rad);

  vertices_.clear();
  for (const SDL_FPoint& p : fan_) {
    const float x = dst.x + p.x * dst.w - cx;
    const float y = dst.y + p.y * dst.h - cy;
    vertices_.push_back({{cx + x * cs + y * sn, cy - x * sn + y * cs}, color, {p.x, p.y}});
  }
  indices_.clear();
  for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i)
    indices_.insert(indices_.end(), {0, i, i + 1});

  // Vertex colours carry the tint; neutral texture modulation keeps them from applying twice.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

void SdlPainter::PaintText(const DrawCommand& c, const Viewport& v) {
  using A = Text::Align;
  const A a = c.alignment;
  const TextCache::HAlign h =
      (a == A::TopLeft || a == A::Left || a == A::BottomLeft)      ? TextCache::HAlign::Left
      : (a == A::TopRight || a == A::Right || a == A::BottomRight) ? TextCache::HAlign::Right
                                                                   : TextCache::HAlign::Center;
  // Texts that pop and shrink ask for a new size every frame; rendering each would fill the
  // cache and cost a font rasterisation per frame. Sizes snap up a small ladder instead and
  // the texture is drawn down to the exact size.
  const float exact = std::max(1.0f, c.fontPixels * v.scale);
  const int pixels = std::min(LadderPixels(exact), TextCache::kMaxPixels);
  const TextCache::Entry* entry = texts_.Get(c.String(), pixels, c.bold, h);
  if (entry == nullptr) return;

  const SDL_FRect box = ToOutput(c.rect, v);
  const float shrink = exact / static_cast<float>(pixels);
  const float w = static_cast<float>(entry->width) * shrink;
  const float ht = static_cast<float>(entry->height) * shrink;
  float x = box.x + (box.w - w) * 0.5f;
  if (h == TextCache::HAlign::Left) x = box.x;
  if (h == TextCache::HAlign::Right) x = box.x + box.w - w;
  float y = box.y + (box.h - ht) * 0.5f;
  if (a == A::TopLeft || a == A::Top || a == A::TopRight) y = box.y;
  if (a == A::BottomLeft || a == A::Bottom || a == A::BottomRight) y = box.y + box.h - ht;

  Tint(entry->texture, c.color);
  Blit(entry->texture, nullptr, {x, y, w, ht}, c.rotation, {box.x + box.w * 0.5f, box.y + box.h * 0.5f});
}

void SdlPainter::PaintParticles(const DrawCommand& c, const Viewport& v) {
  const SpriteAtlas::Sprite& dot = atlas_.Get("circle");
  if (dot.texture == nullptr || c.particles == nullptr) return;
  const Vec2 origin = v.ToOutput(c.rect.Center());
  const float unit = c.pixelsPerUnit * v.scale;
  for (const ParticleSystem::Particle& p : *c.particles) {
    if (p.life <= 0 || p.age >= p.life) continue;
    const float size = p.size * unit;
    // Canvas y points up, the screen's down.
    const SDL_FRect dst{origin.x + p.position.x * unit - size * 0.5f,
                        origin.y - p.position.y * unit - size * 0.5f, size, size};
    Color color = p.color;
    color.a *= c.color.a * (1.0f - p.age / p.life);
    Tint(dot.texture, color);
    SDL_RenderCopyF(renderer_, dot.texture, nullptr, &dst);
  }
}

}  // namespace daub
