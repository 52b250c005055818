#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

// A 1080x1920 screen whose canvas maps one unit to one pixel, with a 400x300 panel at its centre
// (screen rect 340, 810, 400, 300).
class SceneKitTest : public ::testing::Test {
 protected:
  SceneKitTest() {
    engine.SetScreen({1080, 1920, "Desktop"});
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  }
  Rect ScreenRect(const SceneObject& o) { return UiLayout::ScreenRect(o, 1080, 1920); }

  Engine engine;
  SceneObject& canvas = engine.CreateObject("Canvas");
  SceneObject& panel = kit::Centered(engine, "Panel", canvas, {0, 0}, {400, 300});
};

struct PlaceCase {
  const char* what;
  Vec2 anchor, pivot, position, size;
  Rect expected;  // on screen, y down
};

TEST_F(SceneKitTest, PlaceHangsTheRectFromItsAnchorByItsPivot) {
  const PlaceCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50}, {340 + 150 + 10, 810 + 125 - 20, 100, 50}},
      {"top edge, hanging down", {0.5f, 1}, {0.5f, 1}, {0, -14}, {360, 56}, {340 + 20, 810 + 14, 360, 56}},
      {"bottom edge, standing under it",
       {0.5f, 0},
       {0.5f, 1},
       {0, 4},
       {200, 30},
       {340 + 100, 810 + 300 - 4, 200, 30}},
      {"right edge, centred on it",
       {1, 0.5f},
       {0.5f, 0.5f},
       {0, 0},
       {52, 52},
       {340 + 400 - 26, 810 + 150 - 26, 52, 52}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const SceneObject& o = kit::Place(engine, "Placed", panel, c.anchor, c.pivot, c.position, c.size);
    EXPECT_EQ(ScreenRect(o), c.expected);
  }
}

TEST_F(SceneKitTest, StretchCoversTheParentLessItsMarginOnEverySide) {
  EXPECT_EQ(ScreenRect(kit::Stretch(engine, "Layer", panel)), (Rect{340, 810, 400, 300}));
  EXPECT_EQ(ScreenRect(kit::Stretch(engine, "Inset", panel, 4)), (Rect{344, 814, 392, 292}));
  // Still covering the parent after it is resized.
  SceneObject& layer = kit::Stretch(engine, "Follower", panel, 10);
  panel.EditRect()->sizeDelta = {600, 500};
  EXPECT_EQ(ScreenRect(layer), (Rect{240 + 10, 710 + 10, 580, 480}));
}

TEST_F(SceneKitTest, AButtonTakesTheTapsOverItsPictureAndItsLabelDoesNot) {
  Button& button = kit::MakeButton(engine, "PlayButton", panel, {0, -50}, {300, 100}, "ui/button",
                                   palette::kGreen, "PLAY", 60);
  int clicks = 0;
  button.AddListener([&clicks] { ++clicks; });
  SceneObject* label = button.Object().FindChild("Label");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(ScreenRect(*label), ScreenRect(button.Object()));
  ASSERT_NE(label->GetComponent<Text>(), nullptr);
  EXPECT_FALSE(label->GetComponent<Text>()->RaycastTarget());
  EXPECT_EQ(button.GetComponent<Image>()->GetColor(), palette::kGreen);

  // The label lies over the picture; a tap on the text must still press the button.
  EXPECT_EQ(engine.Input().DispatchTap({540, 960 + 50}).fired, &button.Object());
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.Input().DispatchTap({540, 960 + 110}).fired, nullptr);  // just under its edge
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace daub
