#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Particles.h"
#include "engine/Ui.h"
#include "sdl/video/DrawListBuilder.h"

namespace daub {
namespace {

// A canvas like the game's: 1080x1920 reference, matching the width.
class DrawListBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.SetScreen({540, 960});
    canvas = &engine.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto& scaler = canvas->AddComponent<CanvasScaler>();
    scaler.referenceResolution = {1080, 1920};
    scaler.matchWidthOrHeight = 0;
  }

  SceneObject& Child(const char* name, SceneObject* parent = nullptr) {
    return engine.CreateObject(name, parent != nullptr ? parent : canvas);
  }

  const DrawList& Build() {
    builder.Build(engine, list);
    return list;
  }

  Engine engine;
  SceneObject* canvas = nullptr;
  DrawListBuilder builder;
  DrawList list;
};

TEST_F(DrawListBuilderTest, CentredTextLandsInTheMiddleOfTheScreenWithScaledFont) {
  SceneObject& title = Child("Title");
  title.EditRect()->sizeDelta = {600, 200};
  auto& text = title.AddComponent<Text>();
  text.SetContent("Daub");
  text.SetFontSize(100);
  text.SetBold(true);

  const auto found = Build().FindTexts("Daub");
  ASSERT_EQ(found.size(), 1u);
  const DrawCommand& c = *found.front();
  // Half-size screen: every canvas unit is half a pixel.
  EXPECT_FLOAT_EQ(c.rect.width, 300);
  EXPECT_FLOAT_EQ(c.rect.height, 100);
  EXPECT_FLOAT_EQ(c.rect.Center().x, 270);
  EXPECT_FLOAT_EQ(c.rect.Center().y, 480);
  EXPECT_FLOAT_EQ(c.fontPixels, 50);
  EXPECT_TRUE(c.bold);
  EXPECT_EQ(c.String(), "Daub");
}

TEST_F(DrawListBuilderTest, AlphaMultipliesDownTheTreeAndHiddenThingsAreLeftOut) {
  SceneObject& panel = Child("Panel");
  panel.SetAlpha(0.5f);
  SceneObject& inner = Child("Inner", &panel);
  inner.SetAlpha(0.5f);
  auto& image = inner.AddComponent<Image>();
  image.SetColor({1, 0, 0, 0.8f});

  SceneObject& off = Child("Off");
  off.AddComponent<Image>();
  off.SetActive(false);
  SceneObject& disabled = Child("Disabled");
  disabled.AddComponent<Image>().SetEnabled(false);
  SceneObject& transparent = Child("Transparent");
  transparent.AddComponent<Image>().EditColor()->a = 0;
  Child("EmptyText").AddComponent<Text>();

  const DrawList& l = Build();
  ASSERT_EQ(l.Size(), 1u);
  EXPECT_EQ(l.Commands()[0].object, &inner);
  EXPECT_FLOAT_EQ(l.Commands()[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(l.Commands()[0].color.r, 1);
}

TEST_F(DrawListBuilderTest, ObjectsOutsideACanvasAreNotDrawn) {
  engine.CreateObject("Loose").AddComponent<Image>();
  Child("OnCanvas").AddComponent<Image>();
  const DrawList& l = Build();
  ASSERT_EQ(l.Size(), 1u);
  EXPECT_EQ(l.Commands()[0].object->Name(), "OnCanvas");
}

TEST_F(DrawListBuilderTest, ImageSettingsAndScaleAndRotationCarryOver) {
  SceneObject& holder = Child("Holder");
  holder.EditRect()->localScale = {2, 2, 1};
  holder.EditRect()->localRotation.z = 10;
  SceneObject& dial = Child("Dial", &holder);
  dial.EditRect()->localRotation.z = 20;
  auto& image = dial.AddComponent<Image>();
  image.SetSprite("ring");
  image.SetType(Image::Type::Filled);
  image.SetFillMethod(Image::FillMethod::Radial360);
  image.SetFillAmount(1.7f);  // drawn as full
  image.SetPixelsPerUnitMultiplier(4);

  const DrawList& l = Build();
  ASSERT_EQ(l.Size(), 1u);
  const DrawCommand& c = l.Commands()[0];
  EXPECT_EQ(c.Sprite(), "ring");
  EXPECT_EQ(c.imageType, Image::Type::Filled);
  EXPECT_FLOAT_EQ(c.fillAmount, 1);
  EXPECT_FLOAT_EQ(c.rotation, 30);
  EXPECT_FLOAT_EQ(c.pixelsPerUnit, 1);    // 0.5 px per unit x scale 2
  EXPECT_FLOAT_EQ(c.spriteScale, 0.25f);  // over the multiplier
  EXPECT_FLOAT_EQ(c.rect.width, 100);     // 100 units x 2 x 0.5
}

TEST_F(DrawListBuilderTest, HigherCanvasSortOrderDrawsOnTopWhateverTheTreeOrder) {
  SceneObject& overlay = engine.CreateObject("Overlay");
  overlay.AddComponent<Canvas>().sortOrder = 5;
  engine.CreateObject("Popup", &overlay).AddComponent<Image>();
  Child("Behind").AddComponent<Image>();
  Child("AlsoBehind").AddComponent<Image>();

  const DrawList& l = Build();
  ASSERT_EQ(l.Size(), 3u);
  EXPECT_EQ(l.Commands()[0].object->Name(), "Behind");
  EXPECT_EQ(l.Commands()[1].object->Name(), "AlsoBehind");
  EXPECT_EQ(l.Commands()[2].object->Name(), "Popup");
}

TEST_F(DrawListBuilderTest, ParticlesAreListedWhileAlive) {
  SceneObject& burst = Child("Burst");
  auto& particles = burst.AddComponent<ParticleSystem>();
  particles.playOnStart = false;
  EXPECT_EQ(Build().Size(), 0u);
  particles.Emit(5);
  const DrawList& l = Build();
  ASSERT_EQ(l.Size(), 1u);
  EXPECT_EQ(l.Commands()[0].kind, DrawCommand::Kind::Particles);
  EXPECT_EQ(l.Commands()[0].particles->size(), 5u);
}

TEST_F(DrawListBuilderTest, ASteadySceneRebuildsWithoutGrowingOrMovingItsStorage) {
  for (int i = 0; i < 50; ++i) {
    SceneObject& o = Child("Cell");
    o.AddComponent<Image>();
    o.AddComponent<Text>().SetContent("a number that is longer than the small-string buffer");
  }
  Build();
  const std::size_t capacity = list.Capacity();
  const DrawCommand* storage = list.Commands().data();
  for (int frame = 0; frame < 10; ++frame) Build();
  EXPECT_EQ(list.Size(), 100u);
  EXPECT_EQ(list.Capacity(), capacity);
  EXPECT_EQ(list.Commands().data(), storage);
}

}  // namespace
}  // namespace daub
