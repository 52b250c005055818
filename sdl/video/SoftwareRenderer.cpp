#include "sdl/video/SoftwareRenderer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL2/SDL_image.h>

#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace daub {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

// An SDL stream that appends whatever is written to `out`, so a picture is encoded in memory
// and reaches the disk in one checked write.
SDL_RWops* StringSink(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (rw == nullptr) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only asking where the end is makes sense for a stream that only appends.
    const auto end = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    if (offset == 0 && (whence == RW_SEEK_CUR || whence == RW_SEEK_END)) return end;
    return SDL_SetError("an in-memory picture cannot be rewound");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::Create(int width, int height, std::string* error) {
  auto fail = [error](const std::string& what) -> std::unique_ptr<SoftwareRenderer> {
    if (error != nullptr) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (width <= 0 || height <= 0) return fail("bad size");
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return fail("cannot make an offscreen surface");
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    SDL_FreeSurface(surface);
    return fail("cannot make a software renderer");
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(surface, renderer, width, height));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : surface_(surface),
      renderer_(renderer),
      width_(width),
      height_(height),
      painter_(std::make_unique<SdlPainter>(renderer)) {}

SoftwareRenderer::~SoftwareRenderer() {
  painter_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void SoftwareRenderer::Render(const Engine& engine) {
  builder_.Build(engine, list_);
  Render(list_);
}

void SoftwareRenderer::Render(const DrawList& list) {
  SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b),
                         Byte(background.a));
  SDL_RenderClear(renderer_);
  // A screen of another size than ours is fitted, as a window would.
  const int sw = list.ScreenWidth() > 0 ? list.ScreenWidth() : width_;
  const int sh = list.ScreenHeight() > 0 ? list.ScreenHeight() : height_;
  painter_->Paint(list, Viewport::Fit(sw, sh, width_, height_));
  SDL_RenderPresent(renderer_);
}

bool SoftwareRenderer::SavePng(const std::string& path, std::string* error) const {
  const auto fail = [error](const std::string& why) {
    if (error != nullptr) *error = why;
    return false;
  };
  FileSystem files;
  // A device, a FIFO, a folder or a link at the path is the caller's mistake, never our target.
  if (!files.Replaceable(path)) return fail("something other than a regular file is there; not replaced");
  std::string png;
  SDL_RWops* sink = StringSink(png);
  if (sink == nullptr) return fail(SDL_GetError());
  if (IMG_SavePNG_RW(surface_, sink, /*freedst=*/1) != 0) return fail(IMG_GetError());
  // Through a fresh temporary file and a rename, so a failed write never leaves half a picture.
  errno = 0;
  if (!files.WriteAtomically(path, png)) {
    return fail(errno != 0 ? std::strerror(errno) : "the file could not be written");
  }
  return true;
}

Color SoftwareRenderer::PixelAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const auto* row =
      static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  Uint32 pixel = 0;
  SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
  Uint8 r = 0;
  Uint8 g = 0;
  Uint8 b = 0;
  Uint8 a = 0;
  SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace daub
