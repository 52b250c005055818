// The desktop window: an SDL2 window showing the emulated phone screen, letterboxed to keep its
// aspect, high-DPI aware, vsynced. The mouse button and fingers become pointer presses, moves and
// releases in screen coordinates (the dispatcher makes taps and drags of them);
// Escape and letter keys are forwarded to the engine. Attach it as the engine's frame drawer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "sdl/video/DrawList.h"
#include "sdl/video/DrawListBuilder.h"
#include "sdl/video/SdlPainter.h"
#include "sdl/video/Viewport.h"

namespace daub {

class WindowRenderer : public FrameDrawer {
 public:
  struct Options {
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string title = "Daub";
    bool vsync = true;
    bool hidden = false;
  };

  // Null (with `error` set) when no window can be opened.
  static std::unique_ptr<WindowRenderer> Open(const Options& options, std::string* error = nullptr);
  ~WindowRenderer() override;
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  // Handles pending window and input events; false once the window has been closed.
  bool PumpEvents(Engine& engine);
  void HandleEvent(const SDL_Event& event, Engine& engine);
  bool CloseRequested() const { return closeRequested_; }

  void Draw(Engine& engine) override;

  // The screen point under a point of the window (in window coordinates); nullopt on the bars.
  std::optional<Vec2> WindowToScreen(float windowX, float windowY) const;
  Viewport CurrentViewport() const;
  // The SDL window itself, for a host that sizes it (the browser page fits it to the viewport).
  SDL_Window* NativeWindow() const { return window_; }

  // The window size for a screen on a desktop whose usable area is given: the largest of a few
  // tidy fractions (1, 3/4, 2/3, 1/2, ...) that fits.
  static SDL_Point FitWindowSize(int screenWidth, int screenHeight, int usableWidth, int usableHeight);
  // The engine's key name for a key, or empty when it is not forwarded.
  static std::string KeyName(SDL_Keycode key);

  Color background{0.06f, 0.06f, 0.09f, 1};

 private:
  WindowRenderer(SDL_Window* window, SDL_Renderer* renderer, const Options& options);
  void HandleFinger(const SDL_TouchFingerEvent& finger, Engine& engine);
  void QueuePointerAt(PointerInput::Phase phase, int pointer, float windowX, float windowY,
                      Engine& engine) const;

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  Options options_;
  std::unique_ptr<SdlPainter> painter_;
  DrawListBuilder builder_;
  DrawList list_;
  bool closeRequested_ = false;
  bool isVsyncOn_ = false;  // asked for once the first frame is out
  static constexpr int kMousePointer = 0;
  bool mouseDown_ = false;
  std::map<SDL_FingerID, int> fingers_;  // the pointer number of each finger that is down
  int nextPointer_ = 1;
};

}  // namespace daub
