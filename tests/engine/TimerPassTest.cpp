// The timer pass: which routines and delayed calls run on a frame, and in which order. Timers
// waiting for a time not yet reached are passed by, so these pin down that passing one by never
// differs from polling it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

std::vector<std::string> gJournal;  // "name:what@frame"

class Recorder : public Component {
 public:
  std::string name;

  void Note(const std::string& what) {
    gJournal.push_back(name + ":" + what + "@" + std::to_string(GetEngine().GetTime().frameCount));
  }
  Routine EveryFrameCo(std::string tag, int frames) {
    for (int i = 0; i < frames; ++i) {
      Note(tag);
      co_await NextFrame{};
    }
  }
  Routine AfterCo(std::string tag, float seconds) {
    co_await WaitSeconds{seconds};
    Note(tag);
  }
  Routine AfterRealCo(std::string tag, float seconds) {
    co_await WaitRealSeconds{seconds};
    Note(tag);
  }
  Routine ChildThenLongCo() {
    co_await AfterCo("child", 0.05f);
    Note("parent");
    co_await WaitSeconds{10};
    Note("never");
  }
  // Notes a frame at a time; on its second frame does `act` (to its own timers or object).
  Routine ActsOnItselfCo(std::function<void(Recorder&)> act) {
    Note("before");
    co_await NextFrame{};
    Note("acts");
    act(*this);
    co_await NextFrame{};
    Note("after");
    co_await NextFrame{};
    Note("end");
  }
  // One frame later, starts a routine on `other` and stops `victim` (on `owner`).
  Routine MeddleCo(Recorder* other, Recorder* owner, RoutineId* victim) {
    co_await NextFrame{};
    Note("meddle");
    if (other != nullptr) other->StartRoutine(other->EveryFrameCo("new", 2));
    if (owner != nullptr) owner->StopRoutine(*victim);
    if (other != nullptr) other->Invoke("now", 0, [other] { other->Note("call"); });
  }
};

class TimerPass : public ::testing::Test {
 protected:
  void SetUp() override {
    gJournal.clear();
    engine.StepFixed();  // frame 1: everything awake
  }
  Recorder& Make(const std::string& name) {
    auto& r = engine.CreateObject(name).AddComponent<Recorder>();
    r.name = name;
    return r;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.StepFixed();
  }
  Engine engine;
};

TEST_F(TimerPass, RoutinesInStartOrderThenCallsThenTheNextComponent) {
  Recorder& a = Make("a");
  Recorder& b = Make("b");
  engine.StepFixed();  // frame 2
  a.StartRoutine(a.AfterCo("late", 0.05f));
  a.StartRoutine(a.EveryFrameCo("each", 2));
  a.Invoke("call", 0.05f, [&a] { a.Note("call"); });
  b.StartRoutine(b.EveryFrameCo("each", 2));
  b.StartRoutine(b.AfterCo("late", 0.05f));
  Frames(4);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"a:each@2", "b:each@2", "a:each@3", "b:each@3", "a:late@5",
                                                "a:call@5", "b:late@5"}));
}

TEST_F(TimerPass, TimersStartedOrStoppedDuringThePass) {
  Recorder& early = Make("early");
  Recorder& meddler = Make("meddler");
  Recorder& late = Make("late");
  engine.StepFixed();  // frame 2
  const RoutineId earlyEach = early.StartRoutine(early.EveryFrameCo("each", 5));
  RoutineId lateEach = late.StartRoutine(late.EveryFrameCo("each", 5));
  meddler.StartRoutine(meddler.MeddleCo(&late, &late, &lateEach));
  // An earlier component's routine is stopped when the pass has already run it this frame.
  RoutineId earlyId = earlyEach;
  meddler.StartRoutine(meddler.MeddleCo(nullptr, &early, &earlyId));
  gJournal.clear();
  Frames(3);
  // Frame 3: early ran before it was stopped; the stopped later routine does not run; the new
  // routine begins at once and resumes from the next frame; a call due at once on a later
  // component runs in the same pass.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"early:each@3", "meddler:meddle@3", "late:new@3",
                                                "meddler:meddle@3", "late:call@3", "late:new@4"}));
  EXPECT_FALSE(early.IsRoutineRunning(earlyEach));
  EXPECT_FALSE(late.IsRoutineRunning(lateEach));
}

TEST_F(TimerPass, NewTimersAreNotPassedByForAnOlderLongerWait) {
  Recorder& r = Make("r");
  engine.StepFixed();  // frame 2, t = 2/60
  r.StartRoutine(r.AfterCo("long", 10));
  r.Invoke("later", 20, [&r] { r.Note("later"); });
  Frames(2);  // the long waits were stepped once and are passed by from now on
  r.StartRoutine(r.AfterCo("short", 0.05f));             // frame 4: due on frame 7
  r.Invoke("sooner", 0.1f, [&r] { r.Note("sooner"); });  // due on frame 10
  r.StartRoutine(r.ChildThenLongCo());                   // the child is due on frame 7
  Frames(10);
  EXPECT_EQ(gJournal, (std::vector<std::string>{"r:short@7", "r:child@7", "r:parent@7", "r:sooner@10"}));
  r.CancelInvoke("later");
  EXPECT_EQ(r.RunningRoutineCount(), 2u) << "the long wait and the parent's second wait";
}

// A component with a single routine is stepped the short way; whatever that routine does to
// its own component's timers or object on the way must come out as on the long way.
struct SelfActCase {
  const char* name;
  std::function<void(Recorder&)> act;
  std::vector<std::string> journal;
};

TEST_F(TimerPass, ALoneRoutineChangingItsOwnComponent) {
  const SelfActCase cases[] = {
      {"waits on untouched", [](Recorder&) {}, {"r:before@2", "r:acts@3", "r:after@4", "r:end@5"}},
      {"stops every routine", [](Recorder& r) { r.StopAllRoutines(); }, {"r:before@2", "r:acts@3"}},
      {"starts a second routine, which resumes after it from the next frame",
       [](Recorder& r) { r.StartRoutine(r.EveryFrameCo("new", 3)); },
       {"r:before@2", "r:acts@3", "r:new@3", "r:after@4", "r:new@4", "r:end@5", "r:new@5"}},
      {"starts a timed routine, not passed by for the frame wait",
       [](Recorder& r) { r.StartRoutine(r.AfterCo("timed", 0.05f)); },
       {"r:before@2", "r:acts@3", "r:after@4", "r:end@5", "r:timed@6"}},
      {"adds a call due at once, which runs in the same pass",
       [](Recorder& r) { r.Invoke("now", 0, [&r] { r.Note("call"); }); },
       {"r:before@2", "r:acts@3", "r:call@3", "r:after@4", "r:end@5"}},
      {"adds and cancels a call",
       [](Recorder& r) {
         r.Invoke("gone", 0, [&r] { r.Note("never"); });
         r.CancelInvoke("gone");
       },
       {"r:before@2", "r:acts@3", "r:after@4", "r:end@5"}},
      {"deactivates its object",
       [](Recorder& r) { r.Object().SetActive(false); },
       {"r:before@2", "r:acts@3"}},
      {"destroys its object",
       [](Recorder& r) { r.GetEngine().Destroy(r.Object()); },
       {"r:before@2", "r:acts@3"}},
  };
  for (const SelfActCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    local.StepFixed();  // frame 1
    local.StepFixed();  // frame 2
    auto& r = local.CreateObject("r").AddComponent<Recorder>();
    r.name = "r";
    gJournal.clear();
    const Handle<Recorder> handle(&r);
    r.StartRoutine(r.ActsOnItselfCo(c.act));
    for (int i = 0; i < 8; ++i) local.StepFixed();
    EXPECT_EQ(gJournal, c.journal);
    if (const Recorder* left = handle.Get()) {
      EXPECT_EQ(left->RunningRoutineCount(), 0u);
    }
  }
}

TEST_F(TimerPass, ALoneRoutineGivingALaterComponentItsFirstTimers) {
  Recorder& early = Make("early");
  Recorder& late = Make("late");
  engine.StepFixed();  // frame 2
  early.StartRoutine(early.ActsOnItselfCo([&late](Recorder&) {
    late.StartRoutine(late.EveryFrameCo("new", 2));
    late.Invoke("now", 0, [&late] { late.Note("call"); });
  }));
  Frames(3);
  // The later component joins the pass it was given timers in: its call due at once runs in it.
  EXPECT_EQ(gJournal, (std::vector<std::string>{"early:before@2", "early:acts@3", "late:new@3", "late:call@3",
                                                "early:after@4", "late:new@4", "early:end@5"}));
}

// A wait begun on some frame ends on the first frame whose time has reached it, allowing for the
// rounding of summed frame times; never on the frame it began, even for no time at all.
struct WaitCase {
  const char* name;
  float frameTime;
  float timeScale;
  float seconds;
  bool real;
  int frames;  // after the frame it began; 0: not within 80 frames
};

TEST_F(TimerPass, WaitsEndOnTheFrameTheirTimeIsReached) {
  const WaitCase cases[] = {
      {"exact quarter seconds", 0.25f, 1, 0.5f, false, 2},
      {"tenths summing short of 0.3", 0.1f, 1, 0.3f, false, 3},
      {"one second of sixtieths", 1.0f / 60.0f, 1, 1, false, 60},
      {"between frames", 0.1f, 1, 0.25f, false, 3},
      {"no time at all", 0.1f, 1, 0, false, 1},
      {"half time scale", 0.1f, 0.5f, 0.5f, false, 10},
      {"double time scale", 0.1f, 2, 0.6f, false, 3},
      {"real time ignores the scale", 0.1f, 0.5f, 0.5f, true, 5},
      {"paused scaled time", 0.1f, 0, 0.1f, false, 0},
      {"real time while paused", 0.1f, 0, 0.3f, true, 3},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    local.fixedFrameTime = c.frameTime;
    local.GetTime().timeScale = c.timeScale;
    auto& r = local.CreateObject("r").AddComponent<Recorder>();
    r.name = "r";
    local.StepFixed();
    local.StepFixed();
    gJournal.clear();
    const std::int64_t begun = local.GetTime().frameCount;
    r.StartRoutine(c.real ? r.AfterRealCo("done", c.seconds) : r.AfterCo("done", c.seconds));
    for (int i = 0; i < 80 && gJournal.empty(); ++i) local.StepFixed();
    if (c.frames == 0) {
      EXPECT_TRUE(gJournal.empty());
    } else {
      EXPECT_EQ(gJournal, (std::vector<std::string>{"r:done@" + std::to_string(begun + c.frames)}));
    }
  }
}

}  // namespace
}  // namespace daub
