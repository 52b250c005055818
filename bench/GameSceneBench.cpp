// The game scene's own costs, headless and in process: one frame of a match in progress
// (update plus draw-list building; goal at most 50 us, and no heap allocation in a frame where
// nothing new appears),
// the same frame painted by the software renderer at 1080 x 1920, start-up to the first frame,
// and the sprites drawn in code against read from the build's sprite pack.
//
// Allocations are counted by replacing the global operator new in this program.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "assets/AssetFolder.h"
#include "assets/SpriteArt.h"
#include "assets/SpritePack.h"
#include "bench/support/AllocationCounter.h"
#include "boot/App.h"
#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "sdl/video/DrawList.h"
#include "sdl/video/DrawListBuilder.h"
#include "sdl/video/SoftwareRenderer.h"

namespace daub {
namespace {

using nlohmann::json;

// A match in progress: started through the driver as a player would, the clock running and a
// few numbers daubed, so balls, rings, the bar and floating texts are all live.
class MatchInProgress {
 public:
  explicit MatchInProgress(int cards) {
    Log::SetMemoryLimit(0);
    AppOptions options;
    app_ = std::make_unique<App>(App::Config{options, App::Storage::InMemoryUnlessGiven, 3, nullptr, "Init"});
    app_->Boot();
    driver_ = std::make_unique<Driver>(*app_, MakeDriveRegistry());
    Cmd({{"cmd", "step"}, {"seconds", 2}});
    Cmd({{"cmd", "beginMatch"}, {"seed", 11}, {"rules", {{"Mode", cards == 2 ? "2Card" : "1Card"}}}});
    Cmd({{"cmd", "step"}, {"seconds", 1.5}});
    Cmd({{"cmd", "tap"}, {"path", "IntoThemeStartBtn"}});
    Cmd({{"cmd", "until"}, {"condition", {{"clockStarted", true}}}, {"maxSeconds", 10}});
    for (int i = 0; i < 20; ++i) DaubCalled();
  }
  Engine& GetEngine() { return app_->GetEngine(); }
  bool IsRunning() { return Cmd({{"cmd", "state"}})["match"]["gameIsFinished"] == false; }

 private:
  json Cmd(const json& request) { return driver_->Handle(request.dump()); }
  void DaubCalled() {
    const json st = Cmd({{"cmd", "state"}});
    const int inView = st["match"]["activeBoardID"].get<int>();
    std::set<int> called;
    for (const auto& n : st["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
    for (const auto& b : st["boards"]) {
      if (b["boardID"].get<int>() != inView) continue;
      for (std::size_t c = 0; c < 25; ++c) {
        if (called.contains(b["numbers"][c].get<int>()) && b["cells"][c]["look"] == "open") {
          Cmd({{"cmd", "tap"}, {"path", fmt::format("Board_{}/Button_{}", inView, c)}});
        }
      }
    }
    Cmd({{"cmd", "step"}, {"seconds", 0.5}});
  }

  std::unique_ptr<App> app_;
  std::unique_ptr<Driver> driver_;
};

// Update plus draw-list building: what the game costs each frame before any pixel is painted.
void BM_GameSceneFrame(benchmark::State& state) {
  MatchInProgress match(static_cast<int>(state.range(0)));
  Engine& engine = match.GetEngine();
  DrawListBuilder builder;
  DrawList list;
  // Settle: the first frames grow the list's storage and the pools.
  for (int i = 0; i < 120; ++i) {
    engine.StepFixed();
    builder.Build(engine, list);
  }
  const std::uint64_t before = bench::AllocationCount();
  std::uint64_t allocatingFrames = 0;
  for (auto _ : state) {
    const std::uint64_t start = bench::AllocationCount();
    engine.StepFixed();
    builder.Build(engine, list);
    benchmark::DoNotOptimize(list.Size());
    allocatingFrames += bench::AllocationCount() != start ? 1 : 0;
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
  // Allocation belongs to events (a new ball every 2.5 s, a floating text), not to frames.
  state.counters["allocating frames"] = static_cast<double>(allocatingFrames);
  state.counters["commands"] = static_cast<double>(list.Size());
  if (!match.IsRunning()) state.SkipWithError("the match ended during the measurement");
}
// 40 s of match time: the match is still running at the end.
BENCHMARK(BM_GameSceneFrame)->Arg(1)->Arg(2)->Iterations(2400)->Unit(benchmark::kMicrosecond);

// The same frame painted in software at the phone's full size (no GPU at all).
void BM_GameScenePaint(benchmark::State& state) {
  MatchInProgress match(1);
  Engine& engine = match.GetEngine();
  auto renderer = SoftwareRenderer::Create(1080, 1920);
  for (int i = 0; i < 30; ++i) {
    engine.StepFixed();
    renderer->Render(engine);
  }
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    engine.StepFixed();
    renderer->Render(engine);
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameScenePaint)->Iterations(300)->Unit(benchmark::kMillisecond);

// Our part of start-up, without a window: the engine, settings, scenes, the start-up scene's
// first frame, drawn offscreen.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  Log::SetMemoryLimit(0);
  for (auto _ : state) {
    AppOptions options;
    App app(App::Config{options, App::Storage::InMemoryUnlessGiven, 1, nullptr, "Init"});
    app.Boot();
    auto renderer = SoftwareRenderer::Create(1080, 1920);
    app.GetEngine().StepFixed();
    renderer->Render(app.GetEngine());
    benchmark::DoNotOptimize(renderer->LastList().Size());
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_SpritesDrawnInCode(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& id : SpriteArt::Ids()) benchmark::DoNotOptimize(SpriteArt::Draw(id));
  }
  state.counters["sprites"] = static_cast<double>(SpriteArt::Ids().size());
}
BENCHMARK(BM_SpritesDrawnInCode)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SpritesReadFromThePack(benchmark::State& state) {
  SpritePack pack;
  if (!pack.Open(AssetFolder::Find() / "sprites.pack")) {
    state.SkipWithError("no sprite pack next to the program (build the daub target first)");
    return;
  }
  for (auto _ : state) {
    for (const auto& id : SpriteArt::Ids()) benchmark::DoNotOptimize(pack.Load(id));
  }
}
BENCHMARK(BM_SpritesReadFromThePack)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace daub

BENCHMARK_MAIN();
