// The booster part fits the match screen on every shape the layout rules know: on screen, clear
// of the ball row, the clock, the boards and the bottom buttons, and its panels never over a
// board (Daub Anywhere and Daub Now are answered by a tap on one).
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// Every screen shape gets a whole match of its own, begun with "2Card" and run for two frames
// before anything is measured. The test then turns scene objects into screen rectangles and
// compares them in two groups. Parts that stay on screen must touch neither the match's own parts
// nor one another, while the three panels must cover the ball row and nothing else on the list.
// The panels are measured without being opened.
struct ScreenCase {
  const char* label;
  int width;
  int height;
  const char* device;
};

// Google Test finds this by argument lookup and prints the parameter through it, so a failed case
// names its screen instead of dumping raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.label << " " << c.width << "x" << c.height; }

class BoosterLayout : public ::testing::TestWithParam<ScreenCase> {};

// Strict comparisons let rectangles share an edge: spans 0 to 100 and 100 to 200 do not overlap,
// because 100 < 100 is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(BoosterLayout, FitsWithoutOverlaps) {
  const ScreenCase c = GetParam();
  MatchHarness match(Screen{c.width, c.height, c.device});
  match.Begin("2Card");
  match.Frames(2);
  const auto w = static_cast<float>(c.width);
  const auto h = static_cast<float>(c.height);
  auto rectOf = [&](const SceneObject& o) { return UiLayout::ScreenRect(o, w, h); };
  // Takes the first object in tree order with this name; the null check inside the visitor keeps a
  // later namesake from replacing it.
  auto named = [&](const std::string& name) {
    SceneObject* o = nullptr;
    match.engine.VisitTree([&](SceneObject& each) {
      if (o == nullptr && each.Name() == name) o = &each;
      return o == nullptr;
    });
    EXPECT_NE(o, nullptr) << name;
    // An empty rectangle lets the remaining checks run after a missing name, which the line above
    // has already recorded as a failure.
    return o != nullptr ? rectOf(*o) : Rect{};
  };
  const BoosterController& boosters = *BoosterController::instance;
  std::vector<std::pair<std::string, Rect>> ours = {{"BoosterBar", named("BoosterBar")},
                                                    {"DoubleScoreUI", rectOf(*boosters.DoubleScoreUI)}};
  for (int i = 0; i < 3; ++i) {
    const std::string name = "BoosterSlot_" + std::to_string(i);
    ours.push_back({name, named(name)});
  }
  const std::vector<std::pair<std::string, Rect>> panels = {
      {"DaubAnywherePanel", rectOf(*boosters.daubAnywherePanel)},
      {"SelectExtraBallPanel", rectOf(*boosters.selectExtraBallPanel)},
      {"DaubNowPanel", rectOf(*boosters.daubNowPanel)}};
  const std::vector<std::string> theirs = {"BallRow", "StatusRow", "Board_0", "BingoButton",
                                           "BoardSelection"};

  const Rect screen{0, 0, w, h};
  for (const auto& [name, r] : ours) {
    // Two opposite corners are enough, since both rectangles are parallel to the axes.
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.width, r.y + r.height}))
        << c.label << ": " << name << " leaves the screen";
    for (const std::string& other : theirs)
      EXPECT_FALSE(Overlap(r, named(other))) << c.label << ": " << name << " over " << other;
    for (const auto& [name2, r2] : ours) {
      // A rectangle overlaps itself, so it must be skipped here.
      if (name2 != name) {
        EXPECT_FALSE(Overlap(r, r2)) << c.label << ": " << name << " over " << name2;
      }
    }
  }
  for (const auto& [name, r] : panels) {
    EXPECT_TRUE(screen.Contains({r.x, r.y}) && screen.Contains({r.x + r.width, r.y + r.height}))
        << c.label << ": " << name << " leaves the screen";
    // Covering the ball row is required, not just tolerated, which is why BallRow is absent from
    // the list that follows.
    EXPECT_TRUE(Overlap(r, named("BallRow"))) << c.label << ": " << name << " sits over the ball row";
    for (const char* other : {"StatusRow", "Board_0", "BingoButton", "BoardSelection"}) {
      EXPECT_FALSE(Overlap(r, named(other))) << c.label << ": " << name << " over " << other;
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Overlap(r, named("BoosterSlot_" + std::to_string(i))));
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterLayout,
                         ::testing::Values(ScreenCase{"16:9", 1080, 1920, "Desktop"},
                                           ScreenCase{"small 16:9", 720, 1280, "Desktop"},
                                           ScreenCase{"2:1", 1080, 2160, "Desktop"},
                                           ScreenCase{"tall", 1080, 2400, "Desktop"},
                                           ScreenCase{"iPad", 1536, 2048, "iPad Pro"},
                                           ScreenCase{"iPad 4:3", 768, 1024, "iPad8,1"}),
                         [](const auto& info) {
                           std::string name = info.param.label;
                           // Test names may hold only letters, digits and underscores and must be
                           // unique, so "small 16:9" becomes "small_16_9". The cast matters
                           // because isalnum is undefined for negative char values.
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

}  // namespace
}  // namespace daub
