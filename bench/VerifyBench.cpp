// Verification throughput: recorded human-bot matches re-played and judged, as a platform's
// server verifies submitted scores. In batch mode every log goes through the batch's own code
// path in this process (VerifyBatch::Answer, a request line with the log's text and its match
// record); one process per match starts daub-verify for each log. Goal: at least 300 matches a
// second per core in batch mode. Counter: matches per second (one core: both run on one thread).
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "boot/App.h"
#include "boot/PlatformServices.h"
#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "os/SpawnChild.h"
#include "replay/InputRecorder.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "sim/SimSeeds.h"
#include "verify/VerifyBatch.h"

namespace daub {
namespace {

constexpr int kLogs = 16;

struct RecordedLogs {
  std::filesystem::path dir;
  std::vector<std::filesystem::path> files;
  std::vector<std::string> batchLines;  // {"log": text, "record": {...}}, one per log

  RecordedLogs() {
    Log::SetSink(Log::Sink::None);
    Log::SetMemoryLimit(0);
    dir = std::filesystem::temp_directory_path() / ("daub-verify-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    AppOptions options;
    SimOptions sim;
    sim.bot = "human";
    sim.cash = true;
    sim.matches = kLogs;
    for (int i = 0; i < kLogs; ++i) {
      sim.rules = i % 2 == 0 ? "1Card" : "2Card";
      const MatchStart start = SimCommand::StartOf(options, sim, i);
      const auto file = dir / ("match-" + std::to_string(i) + ".jsonl");
      BotMatch match(start, BotFactory::Make(sim.bot, SimSeeds::Bot(start.match.seed)), options.dt);
      App& app = match.Host().GetApp();
      {
        InputRecorder recorder(match.Host().GetEngine(), app.Platform().Tournament(), app.Platform().Ads(),
                               file);
        match.Run();
      }
      std::ifstream in(file);
      std::stringstream text;
      text << in.rdbuf();
      const nlohmann::json record{{"seed", start.match.seed},
                                  {"rules", {{"Mode", sim.rules}}},
                                  {"cash", true},
                                  {"matchId", start.match.matchId}};
      batchLines.push_back(nlohmann::json{{"log", text.str()}, {"record", record}}.dump());
      files.push_back(file);
    }
  }
  ~RecordedLogs() { std::filesystem::remove_all(dir); }
};

const RecordedLogs& Logs() {
  static const RecordedLogs logs;
  return logs;
}

void BM_VerifyInBatch(benchmark::State& state) {
  const RecordedLogs& logs = Logs();
  std::size_t i = 0;
  std::int64_t verified = 0;
  for (auto _ : state) {
    const std::string verdict = VerifyBatch::Answer(logs.batchLines[i++ % logs.batchLines.size()]);
    verified += verdict.find("\"exit\":0") != std::string::npos ? 1 : 0;
    benchmark::DoNotOptimize(verdict.data());
  }
  if (verified != static_cast<std::int64_t>(state.iterations())) state.SkipWithError("a log did not verify");
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyInBatch)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_VerifyOneProcessPerMatch(benchmark::State& state) {
  const RecordedLogs& logs = Logs();
  std::size_t i = 0;
  SpawnStreams streams;
  streams.input.route = streams.output.route = streams.error.route = StreamRoute::Null;
  for (auto _ : state) {
    const auto& file = logs.files[i++ % logs.files.size()];
    const SpawnedChild child = SpawnChild(DAUB_VERIFY_BINARY, {file.string()}, streams);
    int status = -1;
    if (!child.Started() || ::waitpid(child.pid, &status, 0) != child.pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
      state.SkipWithError("daub-verify did not verify a log");
      break;
    }
  }
  state.counters["matches/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VerifyOneProcessPerMatch)->Unit(benchmark::kMillisecond)->MinTime(3.0)->UseRealTime();

}  // namespace
}  // namespace daub

BENCHMARK_MAIN();
