#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

// A 1080x1920 screen with a canvas whose reference resolution is the screen itself.
class UiFixture : public ::testing::Test {
 protected:
  UiFixture() {
    engine.SetScreen({1080, 1920, "Desktop"});
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
  }
  SceneObject& Box(const std::string& name, SceneObject& parent, Vec2 pos, Vec2 size) {
    auto& o = engine.CreateObject(name, &parent);
    o.EditRect()->anchoredPosition = {pos.x, pos.y, 0};
    o.EditRect()->sizeDelta = size;
    o.AddComponent<Image>();
    return o;
  }
  Button& Clickable(SceneObject& o, int& counter) {
    auto& b = o.AddComponent<Button>();
    b.AddListener([&counter] { ++counter; });
    return b;
  }
  Rect ScreenRect(const SceneObject& o) { return UiLayout::ScreenRect(o, 1080, 1920); }

  Engine engine;
  SceneObject& canvas = engine.CreateObject("Canvas");
};

TEST_F(UiFixture, AnchoredPositionIsFromTheParentCentreWithYUp) {
  auto& o = Box("Box", canvas, {100, 200}, {50, 40});
  EXPECT_EQ(ScreenRect(o), (Rect{540 + 100 - 25, 960 - 200 - 20, 50, 40}));
}

TEST_F(UiFixture, StretchedAnchorsFollowTheParentAndScaleAppliesAboutThePivot) {
  auto& panel = Box("Panel", canvas, {0, 0}, {400, 400});
  panel.EditRect()->localScale = {0.5f, 0.5f, 1};
  auto& fill = Box("Fill", panel, {0, 0}, {-100, -100});
  fill.EditRect()->anchorMin = {0, 0};
  fill.EditRect()->anchorMax = {1, 1};
  // 400 - 100 = 300 wide inside the panel, halved by the panel's scale, centred on the screen.
  EXPECT_EQ(ScreenRect(fill), (Rect{540 - 75, 960 - 75, 150, 150}));
}

TEST_F(UiFixture, AlignTopLeftPutsTheRectangleInTheParentsCorner) {
  auto& slot = Box("Slot", canvas, {0, 0}, {200, 100});
  auto& ball = Box("Ball", slot, {33, 44}, {60, 60});
  UiLayout::AlignTopLeft(ball);
  const Rect s = ScreenRect(slot);
  const Rect b = ScreenRect(ball);
  EXPECT_FLOAT_EQ(b.x, s.x);
  EXPECT_FLOAT_EQ(b.y, s.y);
  EXPECT_FLOAT_EQ(b.width, 60);
}

// The nearest canvas above an object frames it, also one added to a parent after its children.
TEST_F(UiFixture, TheNearestCanvasFramesAnObjectWhenEverItWasAdded) {
  auto& panel = Box("Panel", canvas, {300, 300}, {400, 400});
  auto& inner = Box("Inner", panel, {0, 0}, {100, 100});
  auto& leaf = Box("Leaf", inner, {10, 20}, {30, 40});
  EXPECT_EQ(UiLayout::FindCanvas(leaf), canvas.GetComponent<Canvas>());
  EXPECT_EQ(ScreenRect(leaf), (Rect{540 + 300 + 10 - 15, 960 - 300 - 20 - 20, 30, 40}));
  inner.AddComponent<Canvas>();  // a canvas of its own, the size of the screen, under the panel
  EXPECT_EQ(UiLayout::FindCanvas(leaf), inner.GetComponent<Canvas>());
  EXPECT_EQ(ScreenRect(leaf), (Rect{540 + 10 - 15, 960 - 20 - 20, 30, 40}));
  EXPECT_EQ(UiLayout::FindCanvas(panel), canvas.GetComponent<Canvas>());
}

struct ScalerCase {
  Vec2 screen;
  Vec2 reference;
  float match;
  float expected;
};

TEST(CanvasScaling, ReferenceResolutionMapsToTheScreen) {
  const ScalerCase cases[] = {
      {{1080, 1920}, {1080, 1920}, 0.5f, 1.0f},      {{540, 960}, {1080, 1920}, 0.5f, 0.5f},
      {{1080, 2400}, {1080, 1920}, 0.0f, 1.0f},       // width only
      {{1080, 2400}, {1080, 1920}, 1.0f, 1.25f},      // height only
      {{1080, 1920}, {960, 1400}, 0.5f, 1.2421180f},  // geometric mean of 1.125 and 1.3714
  };
  for (const auto& c : cases) {
    CanvasScaler scaler;
    scaler.referenceResolution = c.reference;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactor(c.screen.x, c.screen.y), c.expected, 1e-4)
        << c.screen.x << "x" << c.screen.y << " ref " << c.reference.x << "x" << c.reference.y;
  }
}

TEST_F(UiFixture, TapGoesToTheTopmostTargetOnly) {
  int below = 0;
  int above = 0;
  auto& under = Box("Under", canvas, {0, 0}, {300, 300});
  Clickable(under, below);
  auto& cover = Box("Cover", canvas, {0, 0}, {300, 300});  // later in tree order: drawn on top
  Clickable(cover, above);
  const TapResult r = engine.Input().DispatchTap({540, 960});
  EXPECT_EQ(r.fired, &cover);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0) << "a covered button gets no tap";
}

TEST_F(UiFixture, CoveringPanelWithoutButtonStillSwallowsTheTap) {
  int clicks = 0;
  Clickable(Box("Button", canvas, {0, 0}, {100, 100}), clicks);
  Box("Panel", canvas, {0, 0}, {1080, 1920});
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, nullptr);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, ChildGraphicTriggersItsParentsButton) {
  int clicks = 0;
  auto& cell = Box("Cell", canvas, {0, 0}, {100, 100});
  Clickable(cell, clicks);
  auto& label = engine.CreateObject("Label", &cell);
  label.EditRect()->sizeDelta = {100, 100};
  label.AddComponent<Text>().SetRaycastTarget(true);
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, &cell);
  EXPECT_EQ(clicks, 1);
}

// Objects without graphics, leaves that take no taps and canvases further down are looked at
// only as far as a tap needs; each of these must still find its target.
TEST_F(UiFixture, TargetsAreFoundUnderEmptyContainersLeavesAndLaterCanvases) {
  // A button two empty containers down, its position carried through both.
  auto& outer = engine.CreateObject("Outer", &canvas);
  outer.EditRect()->anchoredPosition = {200, 0, 0};
  auto& inner = engine.CreateObject("Inner", &outer);
  int deep = 0;
  auto& button = Box("Deep", inner, {100, 0}, {80, 80});
  Clickable(button, deep);
  EXPECT_EQ(engine.Input().HitTest({540 + 300, 960}), &button);

  // A leaf text that starts taking taps after it was first passed over.
  auto& label = engine.CreateObject("Label", &canvas);
  label.EditRect()->sizeDelta = {60, 60};
  Text& text = label.AddComponent<Text>();
  EXPECT_EQ(engine.Input().HitTest({540, 960}), nullptr);
  text.SetRaycastTarget(true);
  EXPECT_EQ(engine.Input().HitTest({540, 960}), &label);

  // A canvas attached to an object that already held children sorts them above the rest.
  auto& overlay = engine.CreateObject("Overlay", &canvas);
  auto& top = Box("Top", overlay, {0, 0}, {60, 60});
  Box("Later", canvas, {0, 0}, {60, 60});
  EXPECT_EQ(engine.Input().HitTest({540, 960})->Name(), "Later");
  overlay.AddComponent<Canvas>().sortOrder = 5;
  EXPECT_EQ(engine.Input().HitTest({540, 960}), &top);
}

// A tap passes by subtrees that hold no raycast target; whatever makes a subtree hold one, or
// stop holding one, must leave the tap on the same object a walk over everything would find.
struct TargetChange {
  const char* what;
  std::function<void(Engine&, SceneObject& canvas, SceneObject& holder)> change;
  const char* hit;  // the name of what a tap at the centre hits afterwards, "" for nothing
};

TEST_F(UiFixture, TapsFindTheirTargetWhateverChangedWhereTargetsAre) {
  const auto image = [](SceneObject& o) -> Image& { return *o.GetComponent<Image>(); };
  const auto boxAt = [](Engine& e, const char* name, SceneObject& parent) -> SceneObject& {
    auto& o = e.CreateObject(name, &parent);
    o.EditRect()->sizeDelta = {100, 100};
    o.AddComponent<Image>();
    return o;
  };
  const TargetChange cases[] = {
      {"a target created under an empty holder",
       [&](Engine& e, SceneObject&, SceneObject& h) { boxAt(e, "New", h); }, "New"},
      {"a target made by a text that starts taking taps",
       [](Engine& e, SceneObject&, SceneObject& h) {
         auto& label = e.CreateObject("Label", &h);
         label.EditRect()->sizeDelta = {100, 100};
         label.AddComponent<Text>().SetRaycastTarget(true);
       },
       "Label"},
      {"an image that stops taking taps",
       [&](Engine& e, SceneObject&, SceneObject& h) { image(boxAt(e, "Off", h)).SetRaycastTarget(false); },
       "Back"},
      {"a target moved in from a holder outside the canvas",
       [&](Engine& e, SceneObject&, SceneObject& h) {
         auto& loose = e.CreateObject("Loose");
         boxAt(e, "Moved", loose).SetParent(&h);
       },
       "Moved"},
      {"a target moved out from under the canvas",
       [&](Engine& e, SceneObject& c, SceneObject& h) {
         boxAt(e, "Gone", h);
         c.FindDescendant("Holder")->SetParent(nullptr);
       },
       "Back"},
      {"a holder moved in front of a later target",
       [&](Engine& e, SceneObject& c, SceneObject& h) {
         boxAt(e, "Inside", h);
         boxAt(e, "Later", c);
         h.SetParent(nullptr);
         h.SetParent(&c);  // back at the end: drawn last
       },
       "Inside"},
      {"a target whose image was destroyed",
       [&](Engine& e, SceneObject&, SceneObject& h) { e.Destroy(image(boxAt(e, "NoImage", h))); }, "Back"},
      {"a target destroyed with its holder",
       [&](Engine& e, SceneObject&, SceneObject& h) {
         boxAt(e, "Doomed", h);
         e.Destroy(h);
       },
       "Back"},
      {"a disabled image",
       [&](Engine& e, SceneObject&, SceneObject& h) { image(boxAt(e, "Dim", h)).SetEnabled(false); }, "Back"},
      {"a target in an inactive holder",
       [&](Engine& e, SceneObject&, SceneObject& h) {
         boxAt(e, "Hidden", h);
         h.SetActive(false);
       },
       "Back"},
      {"a target under an object with a target of its own that was destroyed",
       [&](Engine& e, SceneObject&, SceneObject& h) {
         auto& outer = boxAt(e, "Outer", h);
         boxAt(e, "Inner", outer);
         e.Destroy(image(outer));
       },
       "Inner"},
  };
  for (const TargetChange& c : cases) {
    Engine fresh;
    fresh.SetScreen({1080, 1920, "Desktop"});
    auto& root = fresh.CreateObject("Canvas");
    root.AddComponent<Canvas>();
    root.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    auto& back = fresh.CreateObject("Back", &root);
    back.EditRect()->sizeDelta = {400, 400};
    back.AddComponent<Image>();
    auto& holder = fresh.CreateObject("Holder", &root);
    c.change(fresh, root, holder);
    fresh.StepFixed();  // destruction takes effect at the end of the frame
    const SceneObject* hit = fresh.Input().HitTest({540, 960});
    EXPECT_EQ(hit != nullptr ? hit->Name() : std::string(), c.hit) << c.what;
  }
}

// Several canvases: the one sorted highest takes the tap wherever it stands in the tree, and with
// a tie the later one does; once only one canvas is left, the topmost of its targets still does.
TEST_F(UiFixture, TheHighestSortedCanvasTakesTheTapWhereverItStands) {
  struct SortCase {
    int firstSort;
    int secondSort;
    const char* hit;
  };
  const SortCase cases[] = {{5, 0, "OnFirst"}, {0, 5, "OnSecond"}, {3, 3, "OnSecond"}, {-2, -7, "OnFirst"}};
  for (const SortCase& c : cases) {
    Engine fresh;
    fresh.SetScreen({1080, 1920, "Desktop"});
    SceneObject* made[2] = {};
    const int sorts[2] = {c.firstSort, c.secondSort};
    for (int i = 0; i < 2; ++i) {
      auto& root = fresh.CreateObject(i == 0 ? "First" : "Second");
      root.AddComponent<Canvas>().sortOrder = sorts[i];
      made[i] = &fresh.CreateObject(i == 0 ? "OnFirst" : "OnSecond", &root);
      made[i]->EditRect()->sizeDelta = {100, 100};
      made[i]->AddComponent<Image>();
    }
    EXPECT_EQ(fresh.Input().HitTest({540, 960})->Name(), c.hit) << c.firstSort << " and " << c.secondSort;
    // The canvas that won goes; the other is the only one left.
    SceneObject* winner = fresh.FindByName(c.hit)->Parent();
    fresh.Destroy(*winner->GetComponent<Canvas>());
    fresh.StepFixed();
    EXPECT_EQ(fresh.CanvasCount(), 1u);
    EXPECT_EQ(fresh.Input().HitTest({540, 960}), made[winner->Name() == "First" ? 1 : 0]);
  }
}

TEST_F(UiFixture, InteractableAndEnabledAreBothNeeded) {
  int clicks = 0;
  auto& cell = Box("Cell", canvas, {0, 0}, {100, 100});
  Button& b = Clickable(cell, clicks);
  b.SetInteractable(false);
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, nullptr);
  b.SetInteractable(true);
  b.SetEnabled(false);
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, nullptr);
  b.SetEnabled(true);
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, &cell);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DispatcherOffIgnoresEveryTapAndInactiveObjectsAreNotHit) {
  int clicks = 0;
  auto& cell = Box("Cell", canvas, {0, 0}, {100, 100});
  Clickable(cell, clicks);
  engine.Input().SetEnabled(false);
  engine.Input().DispatchTap({540, 960});
  engine.Input().SetEnabled(true);
  cell.SetActive(false);
  engine.Input().DispatchTap({540, 960});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, AButtonScaledToNothingTakesNoTapEvenAtItsCentre) {
  int behind = 0;
  int popping = 0;
  Clickable(Box("Behind", canvas, {0, 0}, {400, 400}), behind);
  auto& button = Box("PopsIn", canvas, {0, 0}, {200, 200});
  Clickable(button, popping);
  button.EditRect()->localScale = {0, 0, 1};
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired->Name(), "Behind");
  button.EditRect()->localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(engine.Input().DispatchTap({540, 960}).fired, &button);
  EXPECT_EQ(popping, 1);
  EXPECT_EQ(behind, 1);
}

TEST_F(UiFixture, QueuedTapsWithinAFrameAreAllDispatchedInOrder) {
  std::vector<std::string> order;
  auto& left = Box("Left", canvas, {-200, 0}, {100, 100});
  left.AddComponent<Button>().AddListener([&] { order.push_back("left"); });
  auto& right = Box("Right", canvas, {200, 0}, {100, 100});
  right.AddComponent<Button>().AddListener([&] { order.push_back("right"); });
  engine.Input().QueueTap({740, 960});
  engine.Input().QueueTap({340, 960});
  engine.Input().QueueTap({740, 960});
  engine.StepFixed();
  EXPECT_EQ(order, (std::vector<std::string>{"right", "left", "right"}));
}

TEST_F(UiFixture, SliderTapSetsValueFromThePressPosition) {
  auto& track = Box("Slider", canvas, {0, 0}, {400, 40});
  auto& slider = track.AddComponent<Slider>();
  float reported = -1;
  slider.onValueChanged.push_back([&](float v) { reported = v; });
  engine.Input().DispatchTap({540 + 100, 960});
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_FLOAT_EQ(reported, 0.75f);
}

// What fits itself to the screen hears of a new one, and only of a new one.
TEST(ScreenChanged, IsRaisedOnlyWhenTheScreenReallyChanges) {
  Engine engine;
  int heard = 0;
  const Connection listening = engine.ScreenChanged().Subscribe([&] { ++heard; });
  struct Case {
    const char* what;
    Screen screen;
    bool raised;
  };
  const Case cases[] = {
      {"the same screen", engine.GetScreen(), false},
      {"turned on its side", Screen(1920, 1080), true},
      {"turned again, the same", Screen(1920, 1080), false},
      {"a notch appears", Screen(1920, 1080, "Desktop", SafeAreaInsets{0, 0, 88, 0}), true},
      {"another device of the same size", Screen(1920, 1080, "Browser", SafeAreaInsets{0, 0, 88, 0}), true},
  };
  for (const Case& c : cases) {
    const int before = heard;
    engine.SetScreen(c.screen);
    EXPECT_EQ(heard - before, c.raised ? 1 : 0) << c.what;
    EXPECT_EQ(engine.GetScreen(), c.screen) << c.what;
  }
}

}  // namespace
}  // namespace daub
