// What a log line costs in a headless simulation (no sink, no memory) and in a driver run.
#include <benchmark/benchmark.h>

#include "engine/Log.h"

namespace {

void BM_LogSilent(benchmark::State& state) {
  daub::Log::SetSink(daub::Log::Sink::None);
  daub::Log::SetMemoryLimit(0);
  for (auto _ : state) daub::Log::Info("<color=green>Correct Pick!</color>");
  daub::Log::SetMemoryLimit(20000);
}
BENCHMARK(BM_LogSilent);

void BM_LogToMemory(benchmark::State& state) {
  daub::Log::SetSink(daub::Log::Sink::None);
  daub::Log::SetMemoryLimit(20000);
  for (auto _ : state) daub::Log::Info("<color=green>Correct Pick!</color>");
  daub::Log::ClearMemory();
}
BENCHMARK(BM_LogToMemory);

}  // namespace

BENCHMARK_MAIN();
