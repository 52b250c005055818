// A person's pointer pressed, moved and lifted: buttons show pressed and fire on a lift over them,
// a slide off cancels, cells fire as the finger lands, sliders follow the finger, touches reach
// the touch rectangles, and the taps it makes replay to the same clicks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

using Phase = PointerInput::Phase;

// A 1080x1920 screen whose canvas units are its pixels: a 200 px button at the centre (its touch
// area 300 px), a 100 px cell that fires on press left of it, and a 600 px slider below.
class PointerFixture : public ::testing::Test {
 protected:
  PointerFixture() {
    engine.SetScreen({1080, 1920, "Desktop"});
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>().referenceResolution = {1080, 1920};
    Image& art = Add(button, {0, 0}, {200, 200});
    art.SetTouchArea({{300, 300}, {0, 0}});
    Click(button, clicks);
    Add(cell, {-400, 0}, {100, 100});
    Click(cell, cellClicks).firesOnPress = true;
    Add(track, {0, -600}, {600, 40});
    slider = &track.AddComponent<Slider>();
    slider->onValueChanged.push_back([this](float) { ++valueChanges; });
    taps = engine.Input().onTap.Subscribe([this](Vec2 p, const TapResult& r) {
      logged.push_back({p, r.kind});
    });
  }
  Image& Add(SceneObject& o, Vec2 pos, Vec2 size) {
    o.EditRect()->anchoredPosition = {pos.x, pos.y, 0};
    o.EditRect()->sizeDelta = size;
    return o.AddComponent<Image>();
  }
  static Button& Click(SceneObject& o, int& counter) {
    auto& b = o.AddComponent<Button>();
    b.AddListener([&counter] { ++counter; });
    return b;
  }
  PointerInput& Pointers() { return engine.Input().Pointers(); }
  bool Pressed() const { return button.GetComponent<Button>()->Pressed(); }

  struct Logged {
    Vec2 point;
    TapKind kind;
  };

  Engine engine;
  SceneObject& canvas = engine.CreateObject("Canvas");
  SceneObject& button = engine.CreateObject("Button", &canvas);
  SceneObject& cell = engine.CreateObject("Cell", &canvas);
  SceneObject& track = engine.CreateObject("Track", &canvas);
  Slider* slider = nullptr;
  int clicks = 0;
  int cellClicks = 0;
  int valueChanges = 0;
  std::vector<Logged> logged;
  Connection taps;
};

constexpr Vec2 kCentre{540, 960};

TEST_F(PointerFixture, AButtonShowsPressedAndFiresOnlyWhenLiftedOverIt) {
  struct Case {
    const char* name;
    Vec2 pressAt;
    std::vector<Vec2> moves;
    std::vector<bool> pressedAfterEach;  // after the press, then after each move
    int clicks;
  };
  const Vec2 inMargin{540 + 130, 960};  // past the art, inside the touch area
  const Vec2 off{540 + 200, 960};
  const std::vector<Case> cases = {
      {"lifted where it landed", kCentre, {}, {true}, 1},
      {"moved about on it", kCentre, {{560, 990}, inMargin}, {true, true, true}, 1},
      {"slid off", kCentre, {off}, {true, false}, 0},
      {"slid off and back", kCentre, {off, {550, 960}}, {true, false, true}, 1},
      {"landed beside it and slid on", off, {kCentre}, {false, false}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    logged.clear();
    Pointers().Press(1, c.pressAt);
    EXPECT_EQ(Pressed(), c.pressedAfterEach[0]);
    for (std::size_t i = 0; i < c.moves.size(); ++i) {
      Pointers().Move(1, c.moves[i]);
      EXPECT_EQ(Pressed(), c.pressedAfterEach[i + 1]) << "after move " << i;
    }
    EXPECT_EQ(clicks, 0) << "nothing fires while the finger is down";
    const Vec2 lift = c.moves.empty() ? c.pressAt : c.moves.back();
    Pointers().Release(1, lift);
    EXPECT_FALSE(Pressed());
    EXPECT_EQ(clicks, c.clicks);
    // A cancelled press is no tap at all; a press on nothing is still one, where it landed.
    const bool onButton = c.pressAt.x == kCentre.x;
    ASSERT_EQ(logged.size(), onButton ? static_cast<std::size_t>(c.clicks) : 1u);
    if (!logged.empty()) {
      EXPECT_EQ(logged[0].point.x, c.pressAt.x);
      EXPECT_EQ(logged[0].kind, TapKind::Touch);
    }
  }
}

TEST_F(PointerFixture, ACellFiresTheMomentTheFingerLandsAndOnlyThen) {
  const Vec2 onCell{140, 960};
  Pointers().Press(1, onCell);
  EXPECT_EQ(cellClicks, 1);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].point.x, onCell.x);
  EXPECT_FALSE(cell.GetComponent<Button>()->Pressed()) << "it has already acted";
  Pointers().Move(1, kCentre);
  Pointers().Release(1, kCentre);
  EXPECT_EQ(cellClicks, 1);
  EXPECT_EQ(clicks, 0) << "lifting over another button does not press it";
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(PointerFixture, ASliderFollowsTheFingerFromThePressToTheLift) {
  // The track runs from x 240 to 840 at y 1560.
  Pointers().Press(1, {240 + 150, 1560});
  EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
  Pointers().Move(1, {240 + 450, 1560});
  EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
  Pointers().Move(1, {240 + 300, 1700});  // off the track's height: the drag goes on
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  Pointers().Move(1, {1000, 1560});  // past its end
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Pointers().Release(1, {60, 1800});
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "the lift is the drag's last place";
  EXPECT_EQ(valueChanges, 5);
  ASSERT_EQ(logged.size(), 1u) << "only the press is a tap; the drag changes no match";
  Pointers().Move(1, {540, 1560});
  EXPECT_FLOAT_EQ(slider->Value(), 0.0f) << "a lifted finger drags nothing";
}

TEST_F(PointerFixture, TwoFingersAreHeldApart) {
  Pointers().Press(1, kCentre);
  Pointers().Press(2, {240, 1560});
  Pointers().Move(2, {840, 1560});
  EXPECT_TRUE(Pressed());
  EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
  Pointers().Release(1, kCentre);
  EXPECT_EQ(clicks, 1);
  Pointers().Release(2, {540, 1560});
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_EQ(Pointers().Held(), 0u);
}

TEST_F(PointerFixture, ATouchHitsTheTouchRectangleAndAnExactTapOnlyTheArt) {
  const Vec2 inMargin{540 + 130, 960 - 130};
  EXPECT_EQ(engine.Input().HitTest(inMargin, TapKind::Touch), &button);
  EXPECT_EQ(engine.Input().HitTest(inMargin, TapKind::Exact), nullptr);
  EXPECT_EQ(engine.Input().TouchRect(button), (Rect{390, 810, 300, 300}));
  EXPECT_EQ(engine.Input().TouchRect(cell), engine.Input().DrawnRect(cell)) << "no touch size: the art";
  // The touch size is in the object's own units: a parent's scale scales it too.
  button.EditRect()->localScale = {0.5f, 0.5f, 1};
  EXPECT_EQ(engine.Input().TouchRect(button), (Rect{465, 885, 150, 150}));
  // Moved off centre (a label beside the art that a finger aims at), scaled along with it.
  button.GetComponent<Image>()->SetTouchArea({{300, 300}, {-100, 50}});
  EXPECT_EQ(engine.Input().TouchRect(button), (Rect{415, 860, 150, 150}));
  button.EditRect()->localScale = {0, 0, 1};
  EXPECT_EQ(engine.Input().HitTest(kCentre, TapKind::Touch), nullptr) << "scaled to nothing";
}

// What the pointer did reaches onTap as taps, and the same taps dispatched again on the same
// scene fire the same controls: a log of them replays the finger.
TEST_F(PointerFixture, ThePointersTapsReplayToTheSameClicks) {
  auto play = [this] {
    Pointers().Press(1, {140, 960});  // the cell, at once
    Pointers().Press(2, {540 + 140, 960});
    Pointers().Release(2, {540 + 100, 960});  // the button, by its touch margin
    Pointers().Press(3, kCentre);
    Pointers().Move(3, {540, 500});
    Pointers().Release(3, {540, 500});  // slid off: nothing
    Pointers().Release(1, {140, 960});
  };
  play();
  EXPECT_EQ(cellClicks, 1);
  EXPECT_EQ(clicks, 1);
  const std::vector<Logged> recorded = logged;
  ASSERT_EQ(recorded.size(), 2u);
  cellClicks = 0;
  clicks = 0;
  for (const Logged& tap : recorded) engine.Input().DispatchTap(tap.point, tap.kind);
  EXPECT_EQ(cellClicks, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerFixture, QueuedPointerEventsRunInOrderWithTapsAtTheInputPhase) {
  engine.Input().QueuePointer(Phase::Press, 1, kCentre);
  engine.Input().QueueTap({140, 960});
  engine.Input().QueuePointer(Phase::Release, 1, kCentre);
  EXPECT_EQ(clicks + cellClicks, 0);
  engine.StepFixed();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(cellClicks, 1);
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0].kind, TapKind::Exact) << "the queued tap came between press and release";
  EXPECT_EQ(logged[1].kind, TapKind::Touch);
}

TEST_F(PointerFixture, WhileTheDispatcherIsOffAPressIsATapOfNothingWhenLifted) {
  engine.Input().SetEnabled(false);
  Pointers().Press(1, {140, 960});
  EXPECT_FALSE(Pressed());
  EXPECT_EQ(cellClicks, 0);
  Pointers().Release(1, {140, 960});
  EXPECT_EQ(cellClicks, 0);
  ASSERT_EQ(logged.size(), 1u) << "heard, as every tap is";
}

TEST_F(PointerFixture, AButtonThatStopsTakingTapsShowsNoPressAndFiresNothing) {
  Pointers().Press(1, kCentre);
  button.GetComponent<Button>()->SetInteractable(false);
  Pointers().Move(1, {545, 960});
  EXPECT_FALSE(Pressed());
  Pointers().Release(1, {545, 960});
  EXPECT_EQ(clicks, 0);
  Pointers().Press(1, kCentre);
  button.SetActive(false);
  Pointers().Release(1, kCentre);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(Pressed());
}

}  // namespace
}  // namespace daub
