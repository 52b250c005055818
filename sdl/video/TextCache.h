// Text rendered to textures through SDL_ttf, cached by (string, pixel size, bold, alignment)
// and bounded: the least recently used texture goes first. Textures are white; the painter
// tints them, so a colour change costs nothing. Lookups of cached text allocate nothing.
// Texts not drawn in a while (the clock's past seconds, old scores) are let go early.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace daub {

struct FontFiles {
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class TextCache {
 public:
  enum class HAlign { Left, Center, Right };
  struct Entry {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  TextCache(SDL_Renderer* renderer, FontFiles fonts, std::size_t capacity);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // The texture of `text`, lines split at '\n'; null when it cannot be drawn (no font).
  // Valid until the next call.
  const Entry* Get(std::string_view text, int pixels, bool bold, HAlign align);
  std::size_t Size() const { return lru_.size(); }
  // Counts a painted frame; frees the texts no frame has asked for in the last `frames`.
  void NextFrame() { ++frame_; }
  void DropUnused(std::uint64_t frames);
  std::size_t Capacity() const { return capacity_; }

  static constexpr int kMinPixels = 1;
  static constexpr int kMaxPixels = 512;

 private:
  struct Key {
    std::string_view text;  // points into the node that owns the string
    int pixels;
    bool bold;
    HAlign align;
    friend bool operator<(const Key& a, const Key& b) {
      if (a.text != b.text) return a.text < b.text;
      if (a.pixels != b.pixels) return a.pixels < b.pixels;
      if (a.bold != b.bold) return a.bold < b.bold;
      return a.align < b.align;
    }
  };
  struct Node {
    std::string text;
    int pixels;
    bool bold;
    HAlign align;
    Entry entry;
    std::uint64_t lastUsed = 0;
  };

  TTF_Font* Font(bool bold);
  Entry Render(std::string_view text, int pixels, bool bold, HAlign align);
  void EvictOne();

  SDL_Renderer* renderer_;
  FontFiles files_;
  std::size_t capacity_;
  bool ttfReady_ = false;
  TTF_Font* regular_ = nullptr;
  TTF_Font* bold_ = nullptr;
  bool fontFailed_[2] = {false, false};
  std::list<Node> lru_;  // most recent first
  std::map<Key, std::list<Node>::iterator> index_;
  std::string scratch_;
  std::uint64_t frame_ = 0;
};

}  // namespace daub
