// Every control of a two-board match on every screen shape a player may bring, read back through
// the driver as a finger would meet it: on screen and clear of the notch, a finger wide, clear of
// its neighbours and the first thing a tap at its centre hits. And the newest ball drawn on top.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/ScreenShape.h"

namespace daub {
namespace {

using nlohmann::json;

using test::Box;
using test::ScreenShape;

// Taps go to these; the clock and the score must only be seen. Tapped in this order, so that
// the panels the last two open hide nothing still to be tapped.
const std::vector<std::string> kTappable = {"BoosterSlot_0",     "BoosterSlot_1",       "BoosterSlot_2",
                                            "BingoButton",       "SelectBoardButton_0", "SelectBoardButton_1",
                                            "NumbersGridButton", "SettingsButton"};
const std::vector<std::string> kSeen = {"Clock", "ScoreBox", "BoosterBar", "BoosterBarCaption"};

// Pixels of 48 dp: a phone is about 411 dp across, a 4:3 tablet about 768.
double FingerPixels(const ScreenShape& c) {
  const double shorter = std::min(c.width, c.height);
  const double aspect = static_cast<double>(c.height) / c.width;
  return 48 * shorter / (aspect >= 1.6 ? 411 : 768);
}

class ScreenFit : public ::testing::TestWithParam<ScreenShape> {
 protected:
  static test::DriveClient::Options Options(const ScreenShape& c) {
    test::DriveClient::Options o;
    o.args = test::ScreenArgs(c);
    return o;
  }
  ScreenFit() : driver(Options(GetParam())) {}

  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver.Command(cmd, std::move(fields));
  }
  void StartTwoBoardMatch() {
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 5}})["met"], true);
    ASSERT_EQ(Cmd("beginMatch", {{"seed", 11}, {"rules", {{"mode", "2Card"}}}})["ok"], true);
    ASSERT_EQ(Cmd("until", {{"condition", {{"clockStarted", true}}}, {"maxSeconds", 15}})["met"], true);
  }
  Box Read(const std::string& name) {
    const json r = Cmd("object", {{"path", name}});
    EXPECT_EQ(r["ok"], true) << name << ": " << r.dump();
    return Box::FromRect(name, r["rect"]);
  }

  test::DriveClient driver;
};

TEST_P(ScreenFit, EveryControlIsOnScreenAFingerWideApartAndHitFirst) {
  const ScreenShape& c = GetParam();
  StartTwoBoardMatch();
  const double finger = FingerPixels(c);
  std::vector<Box> boxes;
  for (const auto& names : {kTappable, kSeen})
    for (const std::string& name : names) boxes.push_back(Read(name));
  for (const Box& b : boxes) {
    EXPECT_GE(b.x, 0) << b.name;
    EXPECT_LE(b.x + b.w, c.width) << b.name;
    EXPECT_GE(b.y, c.safeTop) << b.name << " is under the notch";
    EXPECT_LE(b.y + b.h, c.height - c.safeBottom) << b.name << " is under the bottom edge";
  }
  for (std::size_t i = 0; i < kTappable.size(); ++i) {
    EXPECT_GE(boxes[i].w, finger - 0.5) << boxes[i].name;
    EXPECT_GE(boxes[i].h, finger - 0.5) << boxes[i].name;
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << boxes[i].name << " and " << boxes[j].name;
  const Box board = Read("Board_0");
  for (const Box& b : boxes) EXPECT_FALSE(b.Overlaps(board)) << b.name << " is under the board";
  for (std::size_t i = 0; i < kTappable.size(); ++i) {
    const Box& b = boxes[i];
    const json hit = Cmd("tapAt", {{"x", b.x + b.w / 2}, {"y", b.y + b.h / 2}});
    EXPECT_EQ(hit["target"], b.name) << hit.dump();
    Cmd("step", {{"frames", 2}});
  }
}

// The booster bar reads as one thing with the slots it fills: right over them, as wide as the
// three together, its caption over it.
TEST_P(ScreenFit, TheBoosterBarSpansItsSlotsRightAboveThem) {
  StartTwoBoardMatch();
  const Box bar = Read("BoosterBar");
  const Box caption = Read("BoosterBarCaption");
  const Box first = Read("BoosterSlot_0");
  const Box last = Read("BoosterSlot_2");
  EXPECT_NEAR(bar.x, first.x, 1);
  EXPECT_NEAR(bar.x + bar.w, last.x + last.w, 1);
  const double barBottom = bar.y + bar.h;
  EXPECT_LE(barBottom, first.y) << "the bar is over the slots";
  EXPECT_LE(first.y - barBottom, first.h * 0.25) << "the bar stands apart from the slots";
  EXPECT_LE(caption.y + caption.h, bar.y) << "the caption is over the bar";
  EXPECT_LE(bar.y - (caption.y + caption.h), bar.h) << "the caption stands apart from the bar";
}

// The background art covers the whole screen, notch included, at its own shape: cropped, never
// stretched (a stretched sun is an oval).
TEST_P(ScreenFit, TheBackgroundCoversTheScreenAtItsOwnAspect) {
  const ScreenShape& c = GetParam();
  StartTwoBoardMatch();
  const Box art = Read("MainBackground");
  EXPECT_LE(art.x, 0.5);
  EXPECT_LE(art.y, 0.5);
  EXPECT_GE(art.x + art.w, c.width - 0.5);
  EXPECT_GE(art.y + art.h, c.height - 0.5);
  EXPECT_NEAR(art.w / art.h, 9.0 / 16.0, 0.002);
}

TEST_P(ScreenFit, TheNewestBallIsDrawnOverTheOlderOnes) {
  StartTwoBoardMatch();
  for (int called = 1; called <= 4; ++called) {
    ASSERT_EQ(Cmd("until", {{"condition", {{"ballsCalled", called}}}, {"maxSeconds", 10}})["met"], true);
    // Through the push, while the older balls slide past the newest one.
    for (int frame = 0; frame < 24; frame += 6) {
      const json onScreen = Cmd("state")["balls"]["onScreen"];
      const json drawn = Cmd("find", {{"tag", "TopBall"}})["objects"];
      ASSERT_FALSE(drawn.empty());
      EXPECT_EQ(drawn.back()["name"], onScreen.back()["name"]) << "tree order is drawing order";
      Cmd("step", {{"frames", 6}});
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenFit,
                         ::testing::Values(ScreenShape{"Phone16x9", 1080, 1920, "Desktop", 0, 0},
                                           ScreenShape{"Phone2x1", 1080, 2160, "Pixel 3", 0, 0},
                                           ScreenShape{"Phone20x9Notch", 1080, 2400, "Desktop", 120, 60},
                                           ScreenShape{"Phone19x9Notch", 1170, 2532, "iPhone14,5", 141, 102},
                                           ScreenShape{"Phone21x9", 1080, 2520, "Xperia", 96, 0},
                                           ScreenShape{"IPad", 1536, 2048, "iPad13,4", 40, 40},
                                           ScreenShape{"TabletOther", 1536, 2048, "Galaxy Tab", 0, 0},
                                           ScreenShape{"Tablet1200", 1200, 1600, "Desktop", 0, 0},
                                           ScreenShape{"SmallTablet", 768, 1024, "Desktop", 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace daub
