#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

int gLiveFrames = 0;  // routine frames alive, counted by a guard local to each routine

struct FrameGuard {
  FrameGuard() { ++gLiveFrames; }
  ~FrameGuard() { --gLiveFrames; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
};

class Timed : public Component {
 public:
  std::vector<std::int64_t> resumedAt;  // frame numbers

  Routine WaitScaledCo(float seconds) {
    FrameGuard guard;
    resumedAt.push_back(GetEngine().GetTime().frameCount);
    co_await WaitSeconds{seconds};
    resumedAt.push_back(GetEngine().GetTime().frameCount);
  }
  Routine WaitRealCo(float seconds) {
    FrameGuard guard;
    co_await WaitRealSeconds{seconds};
    resumedAt.push_back(GetEngine().GetTime().frameCount);
  }
  Routine EveryFrameCo() {
    FrameGuard guard;
    for (;;) {
      resumedAt.push_back(GetEngine().GetTime().frameCount);
      co_await NextFrame{};
    }
  }
  Routine UntilCo(const bool* flag) {
    FrameGuard guard;
    co_await WaitUntil{[flag] { return *flag; }};
    resumedAt.push_back(GetEngine().GetTime().frameCount);
  }
  Routine ChildCo() {
    FrameGuard guard;
    co_await WaitSeconds{0.1f};
    resumedAt.push_back(-1);
  }
  Routine ParentCo() {
    FrameGuard guard;
    co_await ChildCo();
    resumedAt.push_back(-2);
  }
  Routine DestroySelfCo() {
    FrameGuard guard;
    co_await NextFrame{};
    GetEngine().Destroy(Object());
    co_await NextFrame{};
    resumedAt.push_back(99);  // never reached
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override { gLiveFrames = 0; }
  void TearDown() override {
    if (SceneObject* o = handle.Get()) engine.Destroy(*o);
    engine.StepFixed();
    EXPECT_EQ(gLiveFrames, 0) << "a routine frame leaked";
  }
  Engine engine;
  Timed& timed = engine.CreateObject("T").AddComponent<Timed>();
  Handle<SceneObject> handle{&timed.Object()};
};

TEST_F(Routines, RunSynchronouslyUntilTheFirstWait) {
  engine.StepFixed();
  timed.StartRoutine(timed.WaitScaledCo(1.0f));
  EXPECT_EQ(timed.resumedAt, (std::vector<std::int64_t>{1}));
}

TEST_F(Routines, ScaledWaitResumesOnTheFrameItsTimeHasPassed) {
  engine.StepFixed();
  timed.StartRoutine(timed.WaitScaledCo(1.0f));
  for (int i = 0; i < 60; ++i) engine.StepFixed();
  ASSERT_EQ(timed.resumedAt.size(), 2u);
  EXPECT_EQ(timed.resumedAt[1], 61) << "60 frames of 1/60 s after frame 1";
}

TEST_F(Routines, TimeScaleHoldsScaledWaitsButNotRealOnes) {
  engine.StepFixed();
  engine.GetTime().timeScale = 0.001f;
  timed.StartRoutine(timed.WaitScaledCo(0.5f));
  timed.StartRoutine(timed.WaitRealCo(0.5f));
  for (int i = 0; i < 120; ++i) engine.StepFixed();
  EXPECT_EQ(timed.resumedAt, (std::vector<std::int64_t>{1, 31})) << "only the real-time wait is over";
  engine.GetTime().timeScale = 1;
  for (int i = 0; i < 31; ++i) engine.StepFixed();
  EXPECT_EQ(timed.resumedAt.size(), 3u);
}

TEST_F(Routines, NextFrameAndConditionWaits) {
  bool flag = false;
  engine.StepFixed();
  timed.StartRoutine(timed.EveryFrameCo());
  timed.StartRoutine(timed.UntilCo(&flag));
  engine.StepFixed();
  engine.StepFixed();
  flag = true;
  engine.StepFixed();
  EXPECT_EQ(timed.resumedAt, (std::vector<std::int64_t>{1, 2, 3, 4, 4}));
}

TEST_F(Routines, StoppedByDeactivationAndNeverResumed) {
  engine.StepFixed();
  timed.StartRoutine(timed.EveryFrameCo());
  timed.StartRoutine(timed.WaitScaledCo(0.1f));
  timed.Object().SetActive(false);
  EXPECT_EQ(timed.RunningRoutineCount(), 0u);
  EXPECT_EQ(gLiveFrames, 0);
  timed.Object().SetActive(true);
  const auto before = timed.resumedAt;
  for (int i = 0; i < 30; ++i) engine.StepFixed();
  EXPECT_EQ(timed.resumedAt, before);
}

TEST_F(Routines, StopByIdEndsOnlyThatRoutine) {
  engine.StepFixed();
  const RoutineId a = timed.StartRoutine(timed.EveryFrameCo());
  timed.StartRoutine(timed.WaitScaledCo(10));
  timed.StopRoutine(a);
  EXPECT_FALSE(timed.IsRoutineRunning(a));
  EXPECT_EQ(timed.RunningRoutineCount(), 1u);
}

TEST_F(Routines, ARoutineMayDestroyItsOwnObject) {
  engine.StepFixed();
  timed.StartRoutine(timed.DestroySelfCo());
  for (int i = 0; i < 5; ++i) engine.StepFixed();
  EXPECT_EQ(engine.FindByName("T"), nullptr);
  EXPECT_EQ(gLiveFrames, 0);
}

TEST_F(Routines, NestedRoutineRunsToEndBeforeParentContinues) {
  engine.StepFixed();
  timed.StartRoutine(timed.ParentCo());
  EXPECT_EQ(gLiveFrames, 2);
  for (int i = 0; i < 7; ++i) engine.StepFixed();
  EXPECT_EQ(timed.resumedAt, (std::vector<std::int64_t>{-1, -2}));
}

TEST_F(Routines, NestedRoutinesDieWithTheirOwner) {
  engine.StepFixed();
  timed.StartRoutine(timed.ParentCo());
  engine.Destroy(timed.Object());
  engine.StepFixed();
  EXPECT_EQ(gLiveFrames, 0);
}

class Calls : public Component {
 public:
  std::vector<std::int64_t> fired;
  void Record() { fired.push_back(GetEngine().GetTime().frameCount); }
};

TEST(DelayedCalls, DelayedRepeatingAndCancelled) {
  Engine engine;
  auto& c = engine.CreateObject("C").AddComponent<Calls>();
  engine.StepFixed();  // frame 1, t = 1/60
  c.Invoke("once", 0.5f, [&] { c.Record(); });
  c.InvokeRepeating("again", 1.0f, 0.5f, [&] { c.Record(); });
  c.Invoke("cancelled", 0.2f, [&] { c.fired.push_back(-1); });
  c.CancelInvoke("cancelled");
  EXPECT_TRUE(c.IsInvoking("again"));
  for (int i = 0; i < 120; ++i) engine.StepFixed();  // up to frame 121, t = 121/60
  EXPECT_EQ(c.fired, (std::vector<std::int64_t>{31, 61, 91, 121}));
  c.CancelInvoke("again");
  for (int i = 0; i < 60; ++i) engine.StepFixed();
  EXPECT_EQ(c.fired.size(), 4u);
}

TEST(DelayedCalls, EndWithTheirComponent) {
  Engine engine;
  auto& c = engine.CreateObject("C").AddComponent<Calls>();
  int calls = 0;
  c.Invoke("later", 0.1f, [&] { ++calls; });
  engine.Destroy(c.Object());
  for (int i = 0; i < 20; ++i) engine.StepFixed();
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace daub
