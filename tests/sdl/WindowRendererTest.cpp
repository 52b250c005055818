#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "sdl/video/WindowRenderer.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace daub {
namespace {

// A hidden window on SDL's dummy video driver, fed with made-up events.
class WindowRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // SDL's video driver keeps allocations of the libraries it loads (and unloads) for good;
    // they are not ours to free, so the leak checker looks away while a window test runs.
    __lsan_disable();
#endif
    engine.devMode = true;
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().matchWidthOrHeight = 0;
    SceneObject& button = engine.CreateObject("Centre", &canvas);
    button.EditRect()->sizeDelta = {200, 200};
    button.AddComponent<Image>();
    button.AddComponent<Button>().AddListener([this] { ++clicks; });

    WindowRenderer::Options options;
    options.hidden = true;
    options.vsync = false;
    std::string error;
    window = WindowRenderer::Open(options, &error);
    if (!window) GTEST_SKIP() << "no window on this machine: " << error;
    engine.SetDrawer(window.get());
  }
  void TearDown() override {
    engine.SetDrawer(nullptr);
    window.reset();
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
  }

  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    window->HandleEvent(e, engine);
  }

  Engine engine;
  std::unique_ptr<WindowRenderer> window;
  int clicks = 0;
};

TEST_F(WindowRendererTest, AClickAtTheWindowCentreTapsTheScreenCentre) {
  const Viewport v = window->CurrentViewport();
  const float cx = (v.offsetX + 540 * v.scale);
  const float cy = (v.offsetY + 960 * v.scale);
  Mouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(cx), static_cast<int>(cy));
  engine.StepFixed();
  EXPECT_EQ(clicks, 0);  // a press alone is not a click
  EXPECT_TRUE(engine.Root(0)->FindDescendant("Centre")->GetComponent<Button>()->Pressed());
  Mouse(SDL_MOUSEBUTTONUP, static_cast<int>(cx), static_cast<int>(cy));
  engine.StepFixed();
  EXPECT_EQ(clicks, 1);
}

// A finger that lifts over the button clicks it where it went down; one slid off it first does not.
TEST_F(WindowRendererTest, AFingerClicksWhereItWentDownUnlessItSlidOff) {
  struct Case {
    const char* name;
    float liftX;
    int clicks;
  };
  for (const Case& c : {Case{"lifted over the button", 0.52f, 1}, Case{"slid off", 0.9f, 0}}) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    window->HandleEvent(down, engine);
    SDL_Event move = down;
    move.type = SDL_FINGERMOTION;
    move.tfinger.x = c.liftX;
    window->HandleEvent(move, engine);
    SDL_Event up = move;
    up.type = SDL_FINGERUP;
    window->HandleEvent(up, engine);
    engine.StepFixed();
    EXPECT_EQ(clicks, c.clicks);
  }
}

TEST_F(WindowRendererTest, TouchesSynthesisedAsMouseEventsAreNotCountedTwice) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.button = SDL_BUTTON_LEFT;
  window->HandleEvent(e, engine);
  e.type = SDL_MOUSEBUTTONUP;
  window->HandleEvent(e, engine);
  EXPECT_EQ(engine.Input().QueuedCount(), 0u);
}

TEST_F(WindowRendererTest, KeysReachTheEngineAndCloseEndsTheLoop) {
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  window->HandleEvent(key, engine);
  key.key.keysym.sym = SDLK_g;
  window->HandleEvent(key, engine);
  engine.StepFixed();  // also draws through the window
  EXPECT_TRUE(engine.WasKeyPressed("Escape"));
  EXPECT_TRUE(engine.WasKeyPressed("G"));

  EXPECT_FALSE(window->CloseRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(window->PumpEvents(engine));
}

}  // namespace
}  // namespace daub
