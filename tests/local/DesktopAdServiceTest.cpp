/*
 * Drives a DesktopAdService through an Engine that is stepped by hand, so time passes only when a
 * test asks for it. The fixture hooks the service's Update into the engine and loads one ad before
 * each test body runs; a test then shows the ad, advances the clock and looks at two things: the
 * objects found by name in the engine and the strings its listener recorded. The callbacks and the
 * scene must agree, since the game learns of the ad only through the callbacks. A parameterized
 * fixture repeats the layout check on several screen sizes and insets.
 */
#include <optional>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Ui.h"
#include "local/DesktopAdService.h"
#include "platform/ads/AdsInitializationListener.h"
#include "platform/ads/AdsLoadListener.h"
#include "platform/ads/AdsShowListener.h"

namespace daub {
namespace {

// One object serves both Load and Show, but only show events are recorded. Load results and clicks
// are dropped, so a test can compare the whole of calls with an exact list.
class Listener : public AdsLoadListener, public AdsShowListener {
 public:
  void OnAdLoaded(std::string) override {}
  void OnAdFailedToLoad(std::string, LoadError, std::string) override {}
  void OnAdShowFailure(std::string, ShowError e, std::string) override {
    calls.push_back(std::string("failed ") + ToString(e));
  }
  void OnAdShowStart(std::string) override { calls.push_back("start"); }
  void OnAdShowClick(std::string) override {}
  void OnAdShowComplete(std::string, ShowCompletionState s) override {
    calls.push_back(std::string("complete ") + ToString(s));
  }
  std::vector<std::string> calls;
};

class DesktopAdServiceTest : public ::testing::Test {
 protected:
  // The order matters: the service must be registered with the engine before Load, because the
  // step that follows is what gives it an Update in which to finish loading.
  void SetUp() override {
    engine.RegisterScene("Game", [](Engine& e) { e.CreateObject("GameRoot"); });
    engine.LoadScene("Game");
    engine.AddService([this](float dt) { ads.Update(dt); });
    engine.StepFixed();
    ads.Load("Interstitial", listener);
    engine.StepFixed();
  }
  void Seconds(float s) {
    // Counts 60 fixed steps as one second. Adding 0.5 before the cast rounds to the nearest step,
    // so 0.2 gives 12 steps and a product just under a whole number does not lose one.
    for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i) engine.StepFixed();
  }
  Engine engine;
  DesktopAdService ads;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

TEST_F(DesktopAdServiceTest, TheAdStaysUntilThePlayerClosesItAfterAFewSeconds) {
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  ASSERT_TRUE(ads.IsAdOnScreen());
  EXPECT_EQ(listener->calls, std::vector<std::string>{"start"});
  SceneObject* close = engine.FindByName(DesktopAdService::kCloseButtonName);
  EXPECT_EQ(close, nullptr) << "no close button in the first seconds";
  ads.Close();
  // Gives a close that was wrongly accepted 30 steps to take the ad down before the check.
  Seconds(0.5f);
  EXPECT_TRUE(ads.IsAdOnScreen()) << "closing too early does nothing";

  // The ad has already been up for about 0.7 seconds, so this wait ends well past the moment the
  // button is due.
  Seconds(DesktopAdService::kCloseAfterSeconds);
  close = engine.FindByName(DesktopAdService::kCloseButtonName);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(listener->calls.size(), 1u) << "the game hears nothing while the ad is up";
  ASSERT_TRUE(close->GetComponent<Button>()->Click());
  // The click itself is not expected to finish the job; the removal and the final callback get six
  // steps to happen.
  Seconds(0.1f);
  EXPECT_FALSE(ads.IsAdOnScreen());
  EXPECT_EQ(listener->calls.back(), "complete Completed");
  EXPECT_EQ(engine.FindByName("TestInterstitial"), nullptr);
}

TEST_F(DesktopAdServiceTest, TheAdCoversTheGameSoTapsCannotReachIt) {
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  SceneObject* shade = engine.FindByName("Shade");
  ASSERT_NE(shade, nullptr);
  // Being visible is not enough to stop a tap: the shade has to be a raycast target, and the ad's
  // canvas has to sort above 100.
  EXPECT_TRUE(shade->GetComponent<Image>()->RaycastTarget());
  EXPECT_GT(engine.FindByName("TestInterstitial")->GetComponent<Canvas>()->sortOrder, 100);
}

TEST_F(DesktopAdServiceTest, ASecondAdWhileOneIsUpIsRefused) {
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  // A separate listener keeps the two shows apart. The exact comparison below also proves that the
  // refused one never got a "start".
  auto other = std::make_shared<Listener>();
  ads.Show("Interstitial", other);
  Seconds(0.1f);
  EXPECT_EQ(other->calls, std::vector<std::string>{"failed AlreadyShowing"});
}

TEST_F(DesktopAdServiceTest, AnAdWhoseSceneWentAwayCountsAsClosed) {
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  engine.RegisterScene("Dummy", [](Engine& e) { e.CreateObject("DummyRoot"); });
  // Loading another scene takes the ad's objects away without any click. The listener must still
  // hear an ending, or a game waiting for the ad would wait forever.
  engine.LoadScene("Dummy");
  Seconds(0.2f);
  EXPECT_FALSE(ads.IsAdOnScreen());
  EXPECT_EQ(listener->calls.back(), "complete Completed");
}

class InitListener : public AdsInitializationListener {
 public:
  void OnInitializationComplete() override { ok = true; }
  void OnInitializationFailed(InitializationError, std::string) override { ok = false; }
  // Stays empty until a callback arrives, so a missing answer can be told from a failure.
  std::optional<bool> ok;
};

TEST_F(DesktopAdServiceTest, TestModeNeedsNoGameIdButRealModeDoes) {
  for (const bool testMode : {true, false}) {
    // A fresh service in each round, updated by hand and not by the engine. Both rounds pass the
    // same id, so the test mode flag alone decides the outcome, and the answer must be there after
    // a single Update.
    DesktopAdService service;
    auto init = std::make_shared<InitListener>();
    service.Initialize("", testMode, init);
    service.Update(0.1f);
    ASSERT_TRUE(init->ok.has_value());
    EXPECT_EQ(*init->ok, testMode) << "test mode " << testMode;
    EXPECT_EQ(service.IsInitialized(), testMode);
  }
}

TEST_F(DesktopAdServiceTest, AFailingAdFailsAtOnceWithNothingOnScreen) {
  ads.SetShowOutcome(LocalAdService::ShowOutcome::Fail);
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  EXPECT_FALSE(ads.IsAdOnScreen());
  // The list holds the failure alone, so no "start" came before it.
  EXPECT_EQ(listener->calls, std::vector<std::string>{"failed VideoPlayerError"});
  // And the next ad still works.
  ads.SetShowOutcome(LocalAdService::ShowOutcome::Completed);
  // Repeats the order used in SetUp: load, step, then show.
  ads.Load("Interstitial", listener);
  Seconds(0.1f);
  ads.Show("Interstitial", listener);
  Seconds(0.2f);
  EXPECT_TRUE(ads.IsAdOnScreen());
}

// On a notched phone the card and its close button keep clear of the notch and the rounded
// corners, while the shade still covers the whole screen.
struct NotchedScreen {
  int width;
  int height;
  SafeAreaInsets insets;
};

// Inherits the ordinary fixture and adds only the parameter, so every screen gets the same engine,
// service and loaded ad.
class DesktopAdServiceNotchTest : public DesktopAdServiceTest,
                                  public ::testing::WithParamInterface<NotchedScreen> {};

TEST_P(DesktopAdServiceNotchTest, TheCardAndItsCloseButtonStayInTheSafeArea) {
  const NotchedScreen& s = GetParam();
  // Set before Show, so the ad is put up with this size and these insets already in force.
  engine.SetScreen(Screen{s.width, s.height, "Desktop", s.insets});
  ads.Show("Interstitial", listener);
  // The close button does not exist earlier, and the loop below looks it up by name.
  Seconds(DesktopAdService::kCloseAfterSeconds + 0.5f);
  const auto w = static_cast<float>(s.width);
  const auto h = static_cast<float>(s.height);
  // The screen minus its insets, with y growing downwards from the top edge. Left and right insets
  // of 30 on a width of 1536 would give x 30 and width 1476.
  const Rect safe{static_cast<float>(s.insets.left), static_cast<float>(s.insets.top),
                  w - static_cast<float>(s.insets.left + s.insets.right),
                  h - static_cast<float>(s.insets.top + s.insets.bottom)};
  for (const char* name : {"AdCard", DesktopAdService::kCloseButtonName}) {
    const SceneObject* o = engine.FindByName(name);
    ASSERT_NE(o, nullptr) << name;
    const Rect r = UiLayout::ScreenRect(*o, w, h);
    // Half a pixel of slack on each side absorbs float rounding in the layout.
    EXPECT_GE(r.x, safe.x - 0.5f) << name;
    EXPECT_GE(r.y, safe.y - 0.5f) << name << " is under the notch";
    EXPECT_LE(r.x + r.width, safe.x + safe.width + 0.5f) << name;
    EXPECT_LE(r.y + r.height, safe.y + safe.height + 0.5f) << name << " is under the bottom edge";
  }
  const Rect close = UiLayout::ScreenRect(*engine.FindByName(DesktopAdService::kCloseButtonName), w, h);
  // A correct rectangle does not prove the button can be tapped. Hitting its centre must return
  // the button itself, not the shade or the card.
  const SceneObject* hit = engine.Input().HitTest({close.x + close.width / 2, close.y + close.height / 2});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->Name(), DesktopAdService::kCloseButtonName);
  const Rect shade = UiLayout::ScreenRect(*engine.FindByName("Shade"), w, h);
  EXPECT_LE(shade.y, 0.5f);
  EXPECT_GE(shade.y + shade.height, h - 0.5f);
}

// The size 1080 by 1920 appears twice with different insets, so a layout worked out from the size
// alone cannot pass.
INSTANTIATE_TEST_SUITE_P(Screens, DesktopAdServiceNotchTest,
                         ::testing::Values(NotchedScreen{1080, 2400, {140, 90}},
                                           NotchedScreen{1170, 2532, {160, 100}},
                                           NotchedScreen{1080, 1920, {110, 60}},
                                           NotchedScreen{1080, 1920, {220, 180}},
                                           NotchedScreen{1536, 2048, {40, 40, 30, 30}}));

}  // namespace
}  // namespace daub
