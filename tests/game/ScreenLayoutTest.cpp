#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// What the player must see and tap, each of which must be on screen and clear of the others.
const std::vector<std::string> kParts{"BallSlot_0",
                                      "BallSlot_4",
                                      "BoosterBar",
                                      "DoubleScoreUI",
                                      "SettingsButton",
                                      "NumbersGridButton",
                                      "Clock",
                                      "ScoreBox",
                                      "Board_0",
                                      "BoosterSlot_0",
                                      "BoosterSlot_2",
                                      "BingoButton",
                                      "SelectBoardButton_0",
                                      "SelectBoardButton_1"};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class ScreenLayout : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenLayout, EverythingFitsOnScreenWithoutOverlapping) {
  const Screen screen = GetParam();
  MatchHarness h(screen);
  h.Begin("2Card");
  BoosterController::instance->DoubleScoreUI->SetActive(true);  // shown while double score runs
  h.Frames(2);
  const auto w = static_cast<float>(screen.width);
  const auto ht = static_cast<float>(screen.height);
  std::vector<Rect> rects;
  for (const std::string& name : kParts) {
    SceneObject* o = h.engine.FindByName(name);
    ASSERT_NE(o, nullptr) << name;
    Rect r = UiLayout::ScreenRect(*o, w, ht);
    if (name == "BallSlot_0") r.width *= 1.25f;  // the newest ball is drawn larger
    EXPECT_GE(r.x, 0) << name;
    EXPECT_GE(r.y, 0) << name;
    EXPECT_LE(r.x + r.width, w + 0.5f) << name;
    EXPECT_LE(r.y + r.height, ht + 0.5f) << name;
    rects.push_back(r);
  }
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << kParts[i] << " overlaps " << kParts[j];
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayout,
                         ::testing::Values(Screen{1080, 2400, "Desktop"}, Screen{1080, 2340, "Desktop"},
                                           Screen{1080, 2160, "Desktop"}, Screen{1080, 1920, "Desktop"},
                                           Screen{1536, 2048, "iPad13,4"}, Screen{1668, 2388, "iPad8,1"}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace daub
