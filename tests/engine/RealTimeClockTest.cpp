// The wall clock turned into frames: however the real time between two calls comes, the game is
// given exactly that much time, in frames no longer than an ordinary one, none of them a sliver,
// with the input taken only by the last frame and nothing drawn while catching up.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/RealTimeClock.h"

namespace daub {
namespace {

class CountingDrawer : public FrameDrawer {
 public:
  void Draw(Engine& engine) override { drawnAtFrame.push_back(engine.GetTime().frameCount); }
  std::vector<std::int64_t> drawnAtFrame;
};

// Every frame time the engine was stepped with, and the frame in which a queued key landed.
struct Recorded {
  std::vector<float> frames;
  std::int64_t keyFrame = 0;
};

class RealTimeClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.devMode = true;
    engine.AddService([this](float dt) {
      seen.frames.push_back(dt);
      if (engine.WasKeyPressed("S")) seen.keyFrame = engine.GetTime().frameCount;
    });
    engine.SetDrawer(&drawer);
  }
  // One call of `elapsed` seconds, with a key pressed meanwhile.
  bool Advance(double elapsed) {
    return clock.Advance(elapsed, [this] {
      engine.QueueKey("S");
      return true;
    });
  }

  Engine engine;
  CountingDrawer drawer;
  RealTimeClock clock{engine};
  Recorded seen;
};

TEST_F(RealTimeClockTest, GivesTheGameTheRealTimeInOrdinaryFramesWithTheInputInTheLast) {
  const float step = engine.fixedFrameTime;
  struct Case {
    double elapsed;
    std::size_t frames;  // stepped by the one call
  };
  const std::vector<Case> cases{
      {1.0 / 60, 1},  // an ordinary frame
      {0.1, 1},       // a busy phone's frame is still one frame
      {0.1001, 6},    // just longer: caught up, the last frame one to two steps long
      {1.0, 59},      // a one-second stall (the float step is a hair over 1/60 s)
      {2.5, 149},     // a ball's whole countdown
  };
  for (const Case& c : cases) {
    seen = {};
    drawer.drawnAtFrame.clear();
    const std::int64_t before = engine.GetTime().frameCount;
    const double timeBefore = engine.GetTime().unscaledTime;
    ASSERT_TRUE(Advance(c.elapsed));
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(seen.frames.size(), c.frames);
    EXPECT_NEAR(engine.GetTime().unscaledTime - timeBefore, c.elapsed, 1e-6);
    for (const float dt : seen.frames) {
      EXPECT_LE(dt, RealTimeClock::kLongestFrameSeconds + 1e-6);
      if (c.frames > 1) {
        EXPECT_GE(dt, step - 1e-6f);
      }
    }
    // The key pressed meanwhile lands in the last frame, and only that frame is drawn.
    EXPECT_EQ(seen.keyFrame, engine.GetTime().frameCount);
    EXPECT_EQ(drawer.drawnAtFrame, std::vector<std::int64_t>{before + static_cast<std::int64_t>(c.frames)});
  }
}

TEST_F(RealTimeClockTest, ManyShortCallsAndOneLongAbsenceBothKeepTimeWithTheWallClock) {
  // A thousand slightly uneven frames of a 57 Hz display: no drift.
  double wall = 0;
  for (int i = 0; i < 1000; ++i) {
    const double dt = (i % 3 == 0) ? 0.0181 : 0.0172;
    wall += dt;
    ASSERT_TRUE(Advance(dt));
  }
  EXPECT_NEAR(engine.GetTime().unscaledTime, wall, 1e-4);

  // Ten minutes away: caught up a bounded number of frames a call, the rest owed to the next.
  seen = {};
  ASSERT_TRUE(Advance(600.0));
  EXPECT_EQ(seen.frames.size(), static_cast<std::size_t>(RealTimeClock::kMostCatchUpFramesPerCall) + 1);
  EXPECT_GT(clock.Owed(), 500.0);
  while (clock.Owed() > RealTimeClock::kLongestFrameSeconds) ASSERT_TRUE(Advance(0));
  EXPECT_NEAR(engine.GetTime().unscaledTime, wall + 600.0, 1e-3);
}

TEST_F(RealTimeClockTest, InputThatSaysStopEndsTheCallBeforeTheLastFrameAndBadTimesAreNoTime) {
  EXPECT_FALSE(clock.Advance(0.5, [] { return false; }));
  // The catch-up frames ran; the last one, which would have taken the input, did not.
  EXPECT_NEAR(engine.GetTime().unscaledTime + clock.Owed(), 0.5, 1e-6);
  EXPECT_GT(clock.Owed(), 0.0);

  const double before = engine.GetTime().unscaledTime + clock.Owed();
  for (const double bad :
       {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    ASSERT_TRUE(Advance(bad));
  EXPECT_NEAR(engine.GetTime().unscaledTime + clock.Owed(), before, 1e-6);
}

}  // namespace
}  // namespace daub
