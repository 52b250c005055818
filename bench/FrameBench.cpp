// Cost of one engine frame on a busy scene: 200 objects with a few components each (some with
// Update) and 50 routines waiting on frames and on seconds, about what a two-board match has open.
// Goal: at most 20 us per frame and no heap allocation per frame once the scene has settled.
//
// Allocations are counted by the replaced global operator new (bench/support); the count taken
// over the timed loop is reported per frame.
#include <cmath>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"

namespace daub {
namespace {

constexpr int kPanels = 10;
constexpr int kObjectsPerPanel = 20;  // the panel itself and 19 children
constexpr int kObjects = kPanels * kObjectsPerPanel;
constexpr int kRoutines = 50;

// Turns its object a little every frame, as the ball row and the booster icons do.
class Spinner : public Component {
 public:
  float degreesPerSecond = 90;
  void Update() override {
    Object().EditRect()->localRotation.z += degreesPerSecond * GetEngine().GetTime().deltaTime;
  }
};

// Bobs its object up and down on scene time, as the bingo button's glow does.
class Bobber : public Component {
 public:
  float baseY = 0;
  void Start() override { baseY = Object().GetRect().anchoredPosition.y; }
  void Update() override {
    Object().EditRect()->anchoredPosition.y =
        baseY + 4 * std::sin(GetEngine().GetTime().timeSinceLevelLoad * 3);
  }
};

// Plain data with no per-frame work, like a board cell's number.
class Label : public Component {
 public:
  int number = 0;
};

// Runs one routine forever: every frame, every few frames or every so many seconds.
class Ticker : public Component {
 public:
  int mode = 0;  // 0: next frame, 1: a few frames in a row, 2: seconds
  float seconds = 0.25f;
  std::int64_t ticks = 0;

  void Start() override { StartRoutine(TickCo()); }

 private:
  Routine TickCo() {
    for (;;) {
      if (mode == 0) {
        co_await NextFrame{};
      } else if (mode == 1) {
        for (int i = 0; i < 3; ++i) co_await NextFrame{};
      } else {
        co_await WaitSeconds{seconds};
      }
      ++ticks;
    }
  }
};

void BuildScene(Engine& engine) {
  int made = 0;
  for (int p = 0; p < kPanels; ++p) {
    SceneObject& panel = engine.CreateObject("Panel_" + std::to_string(p));
    panel.AddComponent<Label>().number = p;
    for (int c = 0; c < kObjectsPerPanel; ++c) {
      SceneObject& o = c == 0 ? panel : engine.CreateObject("Item_" + std::to_string(c), &panel);
      const int i = made++;
      if (c != 0) o.AddComponent<Label>().number = i;
      if (i % 2 == 0) o.AddComponent<Spinner>().degreesPerSecond = 30.0f + static_cast<float>(i);
      if (i % 4 == 1) o.AddComponent<Bobber>();
      if (i % 4 == 3) {
        auto& t = o.AddComponent<Ticker>();
        t.mode = i % 3;
        t.seconds = 0.05f * static_cast<float>(1 + i % 10);
      }
    }
  }
}

std::int64_t TotalTicks(const Engine& engine) {
  std::int64_t total = 0;
  for (const Ticker* t : engine.FindObjectsOfType<Ticker>()) total += t->ticks;
  return total;
}

void BM_EngineFrame(benchmark::State& state) {
  const std::uint64_t allocationsAtStart = bench::AllocationCount();
  Engine engine;
  engine.RegisterScene("Bench", BuildScene);
  engine.LoadScene("Bench");
  // Settle: the scene loads, every Start runs, routines and containers reach their steady size.
  for (int i = 0; i < 600; ++i) engine.StepFixed();

  if (engine.LiveObjectCount() != kObjects || engine.RunningRoutineCount() != kRoutines) {
    state.SkipWithError(("scene has " + std::to_string(engine.LiveObjectCount()) + " objects and " +
                         std::to_string(engine.RunningRoutineCount()) + " routines")
                            .c_str());
    return;
  }

  // Building the scene surely allocates; none counted means the counter is not in use.
  if (bench::AllocationCount() == allocationsAtStart) {
    state.SkipWithError("the allocation counter saw nothing: operator new is not replaced");
    return;
  }

  const std::int64_t ticksBefore = TotalTicks(engine);
  const std::uint64_t allocationsBefore = bench::AllocationCount();
  for (auto _ : state) engine.StepFixed();
  const std::uint64_t allocations = bench::AllocationCount() - allocationsBefore;

  const std::int64_t resumes = TotalTicks(engine) - ticksBefore;

  state.counters["objects"] = static_cast<double>(engine.LiveObjectCount());
  state.counters["routines"] = static_cast<double>(engine.RunningRoutineCount());
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  // Routines that finished a wait, per frame: shows the routines really run.
  state.counters["ticks/frame"] =
      benchmark::Counter(static_cast<double>(resumes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace daub

BENCHMARK_MAIN();
