/*
 * Builds a small canvas with two tinted images, each with a text label, and renders it offscreen
 * over hundreds of frames while one image is switched off. The sizes of the painter's sprite atlas
 * and text cache show when textures go and come back, and one pixel shows that the picture is the
 * same afterwards.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "sdl/video/SoftwareRenderer.h"

namespace daub {
namespace {

// Textures stay while they are drawn; once nothing has drawn one for ten seconds of frames it is
// freed, and it is made again, looking the same, when it comes back.
TEST(PainterMemory, TexturesNotDrawnForAWhileAreFreedAndRemadeWhenNeeded) {
  Engine engine;
  engine.SetScreen({200, 200});
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto place = [&](const char* name, float y, const char* sprite, const char* text) -> SceneObject& {
    SceneObject& o = engine.CreateObject(name, &canvas);
    o.EditRect()->anchoredPosition = {0, y, 0};
    o.EditRect()->sizeDelta = {120, 40};
    Image& image = o.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor({1, 0, 0, 1});
    SceneObject& label = engine.CreateObject("Label", &o);
    label.AddComponent<Text>().SetContent(text);
    return o;
  };
  place("Stays", 50, "ui/rounded", "stays");
  SceneObject& leaves = place("Leaves", -50, "ui/panel", "leaves");

  std::string error;
  auto renderer = SoftwareRenderer::Create(200, 200, &error);
  ASSERT_NE(renderer, nullptr) << error;
  engine.StepFixed();
  renderer->Render(engine);
  ASSERT_EQ(renderer->Painter().Atlas().Size(), 2u);
  ASSERT_EQ(renderer->Painter().Texts().Size(), 2u);
  // Rows count down while anchoredPosition.y counts up, so the panel at y = -50 has its centre on
  // row 100 + 50 = 150.
  const Color before = renderer->PixelAt(100, 150);

  leaves.SetActive(false);
  // The engine is not stepped here, so Render calls alone must age the textures: 500 keep both,
  // 700 in total drop the unused pair.
  for (int frame = 0; frame < 500; ++frame) renderer->Render(engine);
  EXPECT_EQ(renderer->Painter().Atlas().Size(), 2u) << "a few seconds away is not yet a while";
  for (int frame = 0; frame < 200; ++frame) renderer->Render(engine);
  EXPECT_EQ(renderer->Painter().Atlas().Size(), 1u);
  // The label is a child of the inactive panel, so its text goes too.
  EXPECT_EQ(renderer->Painter().Texts().Size(), 1u);

  leaves.SetActive(true);
  renderer->Render(engine);
  EXPECT_EQ(renderer->Painter().Atlas().Size(), 2u);
  EXPECT_EQ(renderer->Painter().Texts().Size(), 2u);
  const Color after = renderer->PixelAt(100, 150);
  EXPECT_FLOAT_EQ(after.r, before.r);
  EXPECT_FLOAT_EQ(after.g, before.g);
  EXPECT_GT(after.r, 0.5f) << "the image is drawn again";
}

}  // namespace
}  // namespace daub
