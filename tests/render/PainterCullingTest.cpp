#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "render/SoftwareRenderer.h"

namespace daub {
namespace {

// Things placed beside the screen (the second card, panels parked above it) cost nothing to
// paint: no text is rendered for them, no sprite made.
TEST(PainterCulling, WhatLiesOffTheScreenIsNotPainted) {
  Engine engine;
  engine.GetScreen().width = 200;
  engine.GetScreen().height = 200;
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto place = [&](const char* name, float x, float y, float rotation) -> SceneObject& {
    SceneObject& o = engine.CreateObject(name, &canvas);
    o.rect.anchoredPosition = {x, y, 0};
    o.rect.sizeDelta = {80, 40};
    o.rect.localRotation.z = rotation;
    return o;
  };
  place("Seen", 0, 0, 0).AddComponent<Text>().text = "seen";
  place("Beside", 1000, 0, 0).AddComponent<Text>().text = "beside";
  place("Above", 0, 600, 0).AddComponent<Text>().text = "above";
  // Its centre is off the edge, but turned it still reaches in.
  place("Corner", 143, 0, 45).AddComponent<Text>().text = "corner";
  place("FarImage", -900, 0, 0).AddComponent<Image>().sprite = "ball/B";

  std::string error;
  auto renderer = SoftwareRenderer::Create(200, 200, &error);
  ASSERT_NE(renderer, nullptr) << error;
  engine.StepFixed();
  renderer->Render(engine);
  EXPECT_EQ(renderer->LastList().Size(), 5u) << "the list still holds everything, for tests and taps";
  EXPECT_EQ(renderer->Painter().Texts().Size(), 2u) << "only the texts that reach the screen are rendered";
  EXPECT_EQ(renderer->Painter().Atlas().Size(), 0u) << "no sprite is made for an image off the screen";
}

}  // namespace
}  // namespace daub
