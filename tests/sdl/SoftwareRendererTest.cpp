#include <algorithm>
#include <cmath>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "sdl/video/SoftwareRenderer.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// One image or text on a black 200x200 screen, drawn offscreen, read back pixel by pixel.
class SoftwareRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetScreen({200, 200});
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    std::string error;
    renderer = SoftwareRenderer::Create(200, 200, &error);
    ASSERT_NE(renderer, nullptr) << error;
  }

  // A white plain image covering the given square (screen pixels, origin top left).
  Image& Square(float x, float y, float size) {
    SceneObject& o = engine.CreateObject("Square", canvas);
    o.EditRect()->anchorMin = {0, 1};
    o.EditRect()->anchorMax = {0, 1};
    o.EditRect()->pivot = {0, 1};
    o.EditRect()->anchoredPosition = {x, -y, 0};
    o.EditRect()->sizeDelta = {size, size};
    return o.AddComponent<Image>();
  }

  // Share of lit pixels in a screen rectangle.
  float Coverage(int x0, int y0, int x1, int y1) const {
    int lit = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) lit += renderer->PixelAt(x, y).r > 0.5f ? 1 : 0;
    }
    return static_cast<float>(lit) / static_cast<float>((x1 - x0) * (y1 - y0));
  }

  Engine engine;
  SceneObject* canvas = nullptr;
  std::unique_ptr<SoftwareRenderer> renderer;
};

TEST_F(SoftwareRendererTest, WritesAPngOfTheRendererSize) {
  Square(50, 50, 100);
  test::TempDir dir;
  const auto file = dir / "frame.png";
  renderer->Render(engine);
  std::string error;
  ASSERT_TRUE(renderer->SavePng(file.string(), &error)) << error;

  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr) << IMG_GetError();
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 200);
  SDL_FreeSurface(png);
  EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file is left beside the picture";
}

TEST_F(SoftwareRendererTest, AFailedWriteReportsAndLeavesNoFile) {
  test::TempDir dir;
  const auto file = dir / "missing-folder" / "frame.png";
  renderer->Render(engine);
  std::string error;
  EXPECT_FALSE(renderer->SavePng(file.string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST_F(SoftwareRendererTest, PlainImagesAreTintedAndBlended) {
  Image& image = Square(0, 0, 100);
  image.SetColor({1, 0, 0, 0.5f});
  renderer->Render(engine);
  const Color inside = renderer->PixelAt(50, 50);
  EXPECT_NEAR(inside.r, 0.5f, 0.02f);
  EXPECT_NEAR(inside.g, 0, 0.01f);
  EXPECT_NEAR(renderer->PixelAt(150, 150).r, 0, 0.01f);
}

TEST_F(SoftwareRendererTest, RadialFillCoversItsShareClockwiseFromTwelve) {
  Image& image = Square(0, 0, 200);
  image.SetType(Image::Type::Filled);
  image.SetFillMethod(Image::FillMethod::Radial360);

  struct Case {
    float fill;
    float total;
  };
  for (const Case& c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{0.5f, 0.5f}, Case{0.6f, 0.6f}, Case{1, 1}}) {
    image.SetFillAmount(c.fill);
    renderer->Render(engine);
    EXPECT_NEAR(Coverage(0, 0, 200, 200), c.total, 0.02f) << "fill " << c.fill;
  }

  // A quarter is the top-right quadrant: from 12 o'clock to 3 o'clock.
  image.SetFillAmount(0.25f);
  renderer->Render(engine);
  EXPECT_GT(Coverage(100, 0, 200, 100), 0.97f);
  EXPECT_LT(Coverage(0, 0, 100, 100), 0.03f);
  EXPECT_LT(Coverage(0, 100, 200, 200), 0.03f);

  // Counter-clockwise, the same quarter is on the left.
  image.SetFillClockwise(false);
  renderer->Render(engine);
  EXPECT_GT(Coverage(0, 0, 100, 100), 0.97f);
  EXPECT_LT(Coverage(100, 0, 200, 100), 0.03f);
}

TEST_F(SoftwareRendererTest, HorizontalFillClipsFromTheLeft) {
  Image& image = Square(0, 0, 200);
  image.SetType(Image::Type::Filled);
  image.SetFillMethod(Image::FillMethod::Horizontal);
  image.SetFillAmount(0.3f);
  renderer->Render(engine);
  EXPECT_GT(Coverage(0, 0, 58, 200), 0.98f);
  EXPECT_LT(Coverage(62, 0, 200, 200), 0.02f);
}

TEST_F(SoftwareRendererTest, TextIsDrawnInsideItsRect) {
  SceneObject& label = engine.CreateObject("Label", canvas);
  label.EditRect()->sizeDelta = {160, 60};
  auto& text = label.AddComponent<Text>();
  text.SetContent("42");
  text.SetFontSize(40);
  renderer->Render(engine);
  // The lit pixels form a block centred on the box, about the font's height.
  int left = 200;
  int right = -1;
  int top = 200;
  int bottom = -1;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (renderer->PixelAt(x, y).r <= 0.5f) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  ASSERT_GE(right, left) << "nothing drawn";
  EXPECT_NEAR((left + right) / 2.0, 100, 3);
  EXPECT_NEAR((top + bottom) / 2.0, 100, 6);
  EXPECT_GT(bottom - top, 20);
  EXPECT_LT(bottom - top, 48);

  // Left-aligned text starts at the box's left edge.
  text.SetAlignment(Text::Align::Left);
  renderer->Render(engine);
  EXPECT_GT(Coverage(20, 70, 40, 130), 0.05f);
  EXPECT_EQ(Coverage(0, 0, 20, 200), 0);
}

TEST_F(SoftwareRendererTest, TheTextCacheStaysWithinItsBound) {
  SceneObject& label = engine.CreateObject("Label", canvas);
  auto& text = label.AddComponent<Text>();
  TextCache& cache = renderer->Painter().Texts();
  for (int i = 0; i < static_cast<int>(cache.Capacity()) + 40; ++i) {
    text.SetContent(std::to_string(i));
    renderer->Render(engine);
  }
  EXPECT_EQ(cache.Size(), cache.Capacity());
  // The newest text is still drawn after the oldest were evicted.
  EXPECT_GT(Coverage(50, 50, 150, 150), 0.01f);
}

TEST_F(SoftwareRendererTest, SlicedImagesKeepTheirCornersRound) {
  Image& image = Square(0, 0, 200);
  image.SetSprite("rounded");
  image.SetType(Image::Type::Sliced);
  renderer->Render(engine);
  // The border of the rounded sprite stays its size on a large rect: the corner pixel is empty,
  // the middle of every edge is full.
  EXPECT_LT(renderer->PixelAt(1, 1).r, 0.1f);
  EXPECT_GT(renderer->PixelAt(100, 2).r, 0.9f);
  EXPECT_GT(renderer->PixelAt(2, 100).r, 0.9f);
  EXPECT_GT(renderer->PixelAt(100, 100).r, 0.9f);
}

}  // namespace
}  // namespace daub
