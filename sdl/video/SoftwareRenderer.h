// Draws frames offscreen into an SDL surface with SDL's software renderer: PNG snapshots and
// the driver's screenshots. Needs no display (works with SDL_VIDEODRIVER=dummy).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Math.h"
#include "sdl/video/DrawList.h"
#include "sdl/video/DrawListBuilder.h"
#include "sdl/video/SdlPainter.h"

namespace daub {

class Engine;

class SoftwareRenderer {
 public:
  // Null (with `error` set) when the surface or renderer cannot be made.
  static std::unique_ptr<SoftwareRenderer> Create(int width, int height, std::string* error = nullptr);
  ~SoftwareRenderer();
  SoftwareRenderer(const SoftwareRenderer&) = delete;
  SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

  // Clears to the background colour and paints the engine's scene tree.
  void Render(const Engine& engine);
  void Render(const DrawList& list);
  // Writes the last frame; false (with `error` set) when the file cannot be written.
  bool SavePng(const std::string& path, std::string* error = nullptr) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // The pixel at (x, y) of the last frame, 0..1 per channel.
  Color PixelAt(int x, int y) const;
  const DrawList& LastList() const { return list_; }
  SdlPainter& Painter() { return *painter_; }

  Color background{0, 0, 0, 1};

 private:
  SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  int width_;
  int height_;
  std::unique_ptr<SdlPainter> painter_;
  DrawListBuilder builder_;
  DrawList list_;
};

}  // namespace daub
