// Cost of one engine frame while a slider is dragged: the stored volume changes every frame.
// Written on every changed frame, as the store once was, a frame pays fsyncs and renames (several
// milliseconds on a phone's flash, against a 16.7 ms frame); coalesced, most frames write nothing
// and a write comes at most every SettingsStore::kMaxSaveDelaySeconds of the drag.
//
// The store writes to a real folder under the system's temporary folder, so the figures include
// that file system's fsync.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace daub {
namespace {

namespace fs = std::filesystem;

// A folder of its own for the run, removed at the end.
class BenchFolder {
 public:
  BenchFolder() : path_(fs::temp_directory_path() / ("daub-bench-drag-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// `writeEveryFrame`: the former rule, a write at the end of each frame that changed a setting.
void DragFrames(benchmark::State& state, bool writeEveryFrame) {
  Log::SetSink(Log::Sink::None);
  BenchFolder folder;
  Engine engine;
  engine.SetSettings(std::make_unique<SettingsStore>(folder.Path()));
  SettingsStore& store = engine.Settings();
  engine.StepFixed();
  std::int64_t frame = 0;
  std::int64_t writes = 0;
  for (auto _ : state) {
    // The slider moves a little every frame, back and forth across its range.
    store.SetFloat("MusicVolume", static_cast<float>(frame++ % 100) / 100);
    const bool wasUnsaved = store.Unsaved();
    engine.StepFixed();
    if (writeEveryFrame) store.Save();
    writes += wasUnsaved && !store.Unsaved() ? 1 : 0;
  }
  state.counters["writes/frame"] =
      benchmark::Counter(static_cast<double>(writes) / static_cast<double>(frame));
  Log::SetSink(Log::Sink::Stderr);
}

void BM_DragFrameWritingEveryFrame(benchmark::State& state) { DragFrames(state, true); }
void BM_DragFrameCoalesced(benchmark::State& state) { DragFrames(state, false); }

BENCHMARK(BM_DragFrameWritingEveryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragFrameCoalesced)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace daub

BENCHMARK_MAIN();
