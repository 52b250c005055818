#include "sdl/video/TextCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"

namespace daub {

TextCache::TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity)
    : renderer_(renderer), files_(std::move(fonts)), capacity_(std::max<std::size_t>(capacity, 1)) {
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(fmt::format("Text is not drawn: SDL_ttf failed to start: {}", TTF_GetError()));
}

TextCache::~TextCache() {
  for (Node& n : lru_) {
    if (n.entry.texture != nullptr) SDL_DestroyTexture(n.entry.texture);
  }
  if (regular_ != nullptr) TTF_CloseFont(regular_);
  if (bold_ != nullptr) TTF_CloseFont(bold_);
  if (ttfReady_) TTF_Quit();
}

const TextCache::Entry* TextCache::Get(std::string_view text, int pixels, bool bold, HAlign align) {
  pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  if (auto it = index_.find(Key{text, pixels, bold, align}); it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    it->second->lastUsed = frame_;
    return it->second->entry.texture != nullptr ? &it->second->entry : nullptr;
  }
  if (Font(bold) == nullptr) return nullptr;

  while (lru_.size() >= capacity_) EvictOne();
  lru_.push_front(Node{std::string(text), pixels, bold, align, Render(text, pixels, bold, align), frame_});
  Node& node = lru_.front();
  index_.emplace(Key{node.text, node.pixels, node.bold, node.align}, lru_.begin());
  return node.entry.texture != nullptr ? &node.entry : nullptr;
}

void TextCache::DropUnused(std::uint64_t frames) {
  // Most recent first, so the stale ones are at the back.
  while (!lru_.empty() && frame_ - lru_.back().lastUsed > frames) EvictOne();
}

void TextCache::EvictOne() {
  Node& last = lru_.back();
  index_.erase(Key{last.text, last.pixels, last.bold, last.align});
  if (last.entry.texture != nullptr) SDL_DestroyTexture(last.entry.texture);
  lru_.pop_back();
}

TTF_Font* TextCache::Font(bool bold) {
  TTF_Font*& font = bold ? bold_ : regular_;
  bool& failed = fontFailed_[bold ? 1 : 0];
  if (font != nullptr || failed || !ttfReady_) return font;
  const std::string& path = bold ? files_.bold : files_.regular;
  font = TTF_OpenFont(path.c_str(), 32);
  if (font == nullptr) {
    failed = true;  // say it once, then draw the rest of the frame without text
    Log::Error(fmt::format("Text is not drawn: cannot open font {}: {}", path, TTF_GetError()));
  }
  return font;
}

TextCache::Entry TextCache::Render(std::string_view text, int pixels, bool bold, HAlign align) {
  TTF_Font* font = Font(bold);
  TTF_SetFontSize(font, pixels);
  TTF_SetFontWrappedAlign(font, align == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                         : TTF_WRAPPED_ALIGN_CENTER);
  scratch_.assign(text);  // SDL_ttf wants a terminated string
  // Wrap length 0: break lines only at '\n'.
  SDL_Surface* surface =
      TTF_RenderUTF8_Blended_Wrapped(font, scratch_.c_str(), SDL_Color{255, 255, 255, 255}, 0);
  if (surface == nullptr) return {};
  Entry entry{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (entry.texture != nullptr) {
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
  }
  return entry;
}

}  // namespace daub
