#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "sdl/video/SoftwareRenderer.h"

namespace daub {
namespace {

// Things placed beside the screen (the second card, panels parked above it) cost nothing to
// paint: no text is rendered for them, no sprite made.
TEST(PainterCulling, WhatLiesOffTheScreenIsNotPainted) {
  Engine engine;
  engine.SetScreen({200, 200});
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto place = [&](const char* name, float x, float y, float rotation) -> SceneObject& {
    SceneObject& o = engine.CreateObject(name, &canvas);
    o.EditRect()->anchoredPosition = {x, y, 0};
    o.EditRect()->sizeDelta = {80, 40};
    o.EditRect()->localRotation.z = rotation;
    return o;
  };
  place("Seen", 0, 0, 0).AddComponent<Text>().SetContent("seen");
  place("Beside", 1000, 0, 0).AddComponent<Text>().SetContent("beside");
  place("Above", 0, 600, 0).AddComponent<Text>().SetContent("above");
  // Its centre is off the edge, but turned it still reaches in.
  place("Corner", 143, 0, 45).AddComponent<Text>().SetContent("corner");
  place("FarImage", -900, 0, 0).AddComponent<Image>().SetSprite("ball/B");

  std::string error;
  auto renderer = SoftwareRenderer::Create(200, 200, &error);
  ASSERT_NE(renderer, nullptr) << error;
  engine.StepFixed();
  renderer->Render(engine);
  EXPECT_EQ(renderer->LastList().Size(), 5u) << "the list still holds everything, for tests and taps";
  EXPECT_EQ(renderer->Painter().Texts().Size(), 2u) << "only the texts that reach the screen are rendered";
  EXPECT_EQ(renderer->Painter().Atlas().Size(), 0u) << "no sprite is made for an image off the screen";
}

// What an opaque image over the whole screen hides is not painted; anything less than that (a
// see-through tint, a texel with alpha, a gap at an edge) leaves what is under it painted.
TEST(PainterCulling, WhatAnOpaqueFullScreenImageHidesIsNotPainted) {
  struct Case {
    const char* what;
    std::string sprite;
    float alpha;
    float width;  // of the cover, the screen being 200 wide
    bool hides;
  };
  const Case cases[] = {
      {"a plain opaque rectangle", "", 1.0f, 200, true},
      {"an opaque picture", "theme/0/background", 1.0f, 200, true},
      {"a picture wider than the screen", "theme/0/background", 1.0f, 260, true},
      {"a see-through tint", "", 0.99f, 200, false},
      {"a sprite with transparent texels", "ui/panel", 1.0f, 200, false},
      {"a cover one pixel short", "", 1.0f, 199, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine engine;
    engine.SetScreen({200, 200});
    SceneObject& canvas = engine.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& under = engine.CreateObject("Under", &canvas);
    under.EditRect()->sizeDelta = {80, 40};
    under.AddComponent<Text>().SetContent("under");
    SceneObject& cover = engine.CreateObject("Cover", &canvas);
    cover.EditRect()->sizeDelta = {c.width, 200};
    cover.EditRect()->anchoredPosition = {(c.width - 200) * 0.5f, 0, 0};
    Image& image = cover.AddComponent<Image>();
    image.SetSprite(c.sprite);
    image.SetColor({0, 1, 0, c.alpha});
    SceneObject& above = engine.CreateObject("Above", &canvas);
    above.EditRect()->sizeDelta = {80, 40};
    above.EditRect()->anchoredPosition = {0, 60, 0};
    above.AddComponent<Text>().SetContent("above");

    std::string error;
    auto renderer = SoftwareRenderer::Create(200, 200, &error);
    ASSERT_NE(renderer, nullptr) << error;
    engine.StepFixed();
    renderer->Render(engine);
    EXPECT_EQ(renderer->Painter().Texts().Size(), c.hides ? 1u : 2u);
    if (c.sprite.empty() && c.hides) {
      const Color centre = renderer->PixelAt(100, 100);
      EXPECT_NEAR(centre.g, 1.0f, 0.01f) << "the cover itself is painted";
      EXPECT_NEAR(centre.r, 0.0f, 0.01f);
    }
  }
}

}  // namespace
}  // namespace daub
