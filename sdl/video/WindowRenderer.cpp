#include "sdl/video/WindowRenderer.h"

#include <algorithm>

namespace daub {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

SDL_Point WindowRenderer::FitWindowSize(int screenWidth, int screenHeight, int usableWidth,
                                        int usableHeight) {
  // Leave room for the title bar and borders.
  const float room = static_cast<float>(std::max(usableHeight - 48, 1));
  const float roomW = static_cast<float>(std::max(usableWidth - 16, 1));
  const float w = static_cast<float>(std::max(screenWidth, 1));
  const float h = static_cast<float>(std::max(screenHeight, 1));
  float scale = std::min(roomW / w, room / h);
  for (float f : {1.0f, 0.75f, 2.0f / 3.0f, 0.5f, 1.0f / 3.0f, 0.25f, 0.2f}) {
    if (w * f <= roomW && h * f <= room) {
      scale = f;
      break;
    }
  }
  return {std::max(1, static_cast<int>(w * scale + 0.5f)), std::max(1, static_cast<int>(h * scale + 0.5f))};
}

std::string WindowRenderer::KeyName(SDL_Keycode key) {
  if (key == SDLK_ESCAPE) return "Escape";
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  return {};
}

std::unique_ptr<WindowRenderer> WindowRenderer::Open(const Options& options, std::string* error) {
  auto fail = [error](const std::string& what) -> std::unique_ptr<WindowRenderer> {
    if (error != nullptr) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");

  SDL_Rect usable{0, 0, options.screenWidth, options.screenHeight};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, options.screenWidth, options.screenHeight};
  const SDL_Point size = FitWindowSize(options.screenWidth, options.screenHeight, usable.w, usable.h);

  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        size.x, size.y, flags);
  if (window == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot open a window");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // Vsync is switched on after the first frame: that one goes out as soon as it is drawn, not
  // at the next refresh.
  const Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return fail("cannot make a renderer for the window");
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<WindowRenderer>(new WindowRenderer(window, renderer, options));
}

WindowRenderer::WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, const Options& options)
    : window_(window),
      renderer_(renderer),
      options_(options),
      painter_(std::make_unique<SdlPainter>(renderer)) {}

WindowRenderer::~WindowRenderer() {
  painter_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool WindowRenderer::PumpEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event, engine);
  return !closeRequested_;
}

void WindowRenderer::HandleEvent(const SDL_Event& event, Engine& engine) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE && event.window.windowID == SDL_GetWindowID(window_)) {
        closeRequested_ = true;
      }
      break;
    // The mouse button and each finger are pointers: pressed, moved and lifted (the dispatcher
    // makes taps, drags and pressed states of them). A finger's own mouse events are passed by.
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (!down && !mouseDown_) break;
        mouseDown_ = down;
        QueuePointerAt(down ? PointerInput::Phase::Press : PointerInput::Phase::Release, kMousePointer,
                       static_cast<float>(event.button.x), static_cast<float>(event.button.y), engine);
      }
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseDown_) {
        QueuePointerAt(PointerInput::Phase::Move, kMousePointer, static_cast<float>(event.motion.x),
                       static_cast<float>(event.motion.y), engine);
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.tfinger, engine);
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) {
        if (std::string name = KeyName(event.key.keysym.sym); !name.empty()) engine.QueueKey(name);
      }
      break;
    default:
      break;
  }
}

void WindowRenderer::HandleFinger(const SDL_TouchFingerEvent& finger, Engine& engine) {
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  const float x = finger.x * static_cast<float>(w);
  const float y = finger.y * static_cast<float>(h);
  auto it = fingers_.find(finger.fingerId);
  if (finger.type == SDL_FINGERDOWN) {
    if (it == fingers_.end()) it = fingers_.emplace(finger.fingerId, nextPointer_++).first;
    QueuePointerAt(PointerInput::Phase::Press, it->second, x, y, engine);
    return;
  }
  if (it == fingers_.end()) return;  // a finger that went down before the window saw it
  const bool up = finger.type == SDL_FINGERUP;
  QueuePointerAt(up ? PointerInput::Phase::Release : PointerInput::Phase::Move, it->second, x, y, engine);
  if (up) fingers_.erase(it);
}

void WindowRenderer::QueuePointerAt(PointerInput::Phase phase, int pointer, float windowX, float windowY,
                                    Engine& engine) const {
  if (auto p = WindowToScreen(windowX, windowY)) engine.Input().QueuePointer(phase, pointer, *p);
}

Viewport WindowRenderer::CurrentViewport() const {
  int ow = 0;
  int oh = 0;
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const int sw = list_.ScreenWidth() > 0 ? list_.ScreenWidth() : options_.screenWidth;
  const int sh = list_.ScreenHeight() > 0 ? list_.ScreenHeight() : options_.screenHeight;
  return Viewport::Fit(sw, sh, ow, oh);
}

std::optional<Vec2> WindowRenderer::WindowToScreen(float windowX, float windowY) const {
  // On high-DPI displays the renderer has more pixels than the window has points.
  int ww = 0;
  int wh = 0;
  int ow = 0;
  int oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  if (ww <= 0 || wh <= 0) return std::nullopt;
  const Vec2 output{windowX * static_cast<float>(ow) / static_cast<float>(ww),
                    windowY * static_cast<float>(oh) / static_cast<float>(wh)};
  return CurrentViewport().ToScreen(output);
}

void WindowRenderer::Draw(Engine& engine) {
  builder_.Build(engine, list_);
  const Viewport v = CurrentViewport();

  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);

  // Nothing spills onto the bars.
  const SDL_Rect screen{static_cast<int>(v.offsetX), static_cast<int>(v.offsetY),
                        static_cast<int>(static_cast<float>(v.screenWidth) * v.scale + 0.5f),
                        static_cast<int>(static_cast<float>(v.screenHeight) * v.scale + 0.5f)};
  SDL_RenderSetClipRect(renderer_, &screen);
  // The game's own backgrounds are opaque and full-screen; a fill under one is wasted.
  if (painter_->ScreenCover(list_, v) == list_.Size()) {
    SDL_SetRenderDrawColor(renderer_, Byte(background.r), Byte(background.g), Byte(background.b), 255);
    SDL_RenderFillRect(renderer_, &screen);
  }
  painter_->Paint(list_, v);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderPresent(renderer_);
  if (options_.vsync && !isVsyncOn_) {
    SDL_RenderSetVSync(renderer_, 1);  // where it cannot be had, the frame pacer keeps the pace
    isVsyncOn_ = true;
  }
}

}  // namespace daub
