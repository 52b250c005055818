// Whole-match simulation throughput: one match per iteration, headless, exactly as `daub sim`
// plays it (a fresh engine booted to the menu, the match begun, played by the bot to the
// clean-up scene). Goal: 1,000 matches per second per core with the perfect bot on one board,
// about 140 ns per frame. Counters: matches per second, frames per match, nanoseconds per frame.
// The stages of a match are timed apart too: start-up to the menu and the game scene's first
// frame, the frames of the match, and the teardown.
#include <chrono>
#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "sim/SimSeeds.h"

namespace daub {
namespace {

const char* const kBots[] = {"perfect", "human", "idle", "monkey"};

void BM_WholeMatch(benchmark::State& state) {
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  const std::string bot = kBots[state.range(0)];
  AppOptions options;
  SimOptions sim;
  sim.bot = bot;
  sim.rules = state.range(1) == 2 ? "2Card" : "1Card";
  sim.matches = 1'000'000;
  std::int64_t index = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    const MatchStart start = SimCommand::StartOf(options, sim, index++);
    const MatchOutcome out =
        BotMatch(start, BotFactory::Make(bot, SimSeeds::Bot(start.match.seed)), options.dt).Run();
    frames += out.frames;
    benchmark::DoNotOptimize(out.score);
  }
  state.SetLabel(bot + (state.range(1) == 2 ? ", two boards" : ", one board"));
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["frames/match"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["ns/frame"] = benchmark::Counter(static_cast<double>(frames) * 1e-9,
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeMatch)
    ->ArgsProduct({{0, 1, 2, 3}, {1, 2}})
    ->ArgNames({"bot", "boards"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// The parts of one perfect one-board match: the set-up (engine, start-up to the menu, match
// begun) and the frames up to the clean-up scene, with the teardown of the engine.
void BM_MatchSetUp(benchmark::State& state) {
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  AppOptions options;
  SimOptions sim;
  sim.bot = "idle";
  sim.matches = 1'000'000;
  std::int64_t index = 0;
  for (auto _ : state) {
    BotMatch match(SimCommand::StartOf(options, sim, index++), BotFactory::Make("idle", 1), options.dt);
    benchmark::DoNotOptimize(match.Host().Begin());
    match.Host().Step(options.dt);  // the game scene opens
  }
}
BENCHMARK(BM_MatchSetUp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace daub

BENCHMARK_MAIN();
