#include "web/game/WorkerChallengeBot.h"

#include <emscripten.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "local/SimChallengeBot.h"
#include "sim/SimCommand.h"
#include "sim/SimSummary.h"
#include "web/game/PageBridge.h"

namespace daub {
namespace {

// clang-format off
EM_JS(int, PageStartBot, (const char* arguments), {
  return Module['daubPage'].startBot(JSON.parse(UTF8ToString(arguments)));
});
// The job's state: 0 running, 1 done (its output in `out`), -1 failed or unknown.
EM_JS(int, PagePollBot, (int job, char** out), {
  const result = Module['daubPage'].pollBot(job);
  if (result.state !== 1) return result.state;
  const size = lengthBytesUTF8(result.output) + 1;
  const buffer = _malloc(size);
  stringToUTF8(result.output, buffer, size);
  HEAPU32[out >> 2] = buffer;
  return 1;
});
EM_JS(void, PageStopBot, (int job), { Module['daubPage'].stopBot(job); });
// clang-format on

}  // namespace

void WorkerChallengeBot::Start(const Match& match) {
  Stop();
  match_ = match;
  startedAt_ = PageBridge::NowMilliseconds();
  const nlohmann::json message{{"seed", match.seed}, {"cards", match.cards}, {"cash", match.cash}};
  job_ = PageStartBot(message.dump().c_str());
  status_ = job_ > 0 ? Status::Playing : Status::Failed;
  if (status_ == Status::Failed) Log::Warning("Tournament platform: the bot's worker could not start");
}

ChallengeBot::Status WorkerChallengeBot::Poll() {
  if (status_ != Status::Playing) return status_;
  char* output = nullptr;
  const int state = PagePollBot(job_, &output);
  if (state == 0) {
    if (PageBridge::NowMilliseconds() - startedAt_ < kTimeoutMilliseconds) return status_;
    Stop();
    status_ = SimChallengeBot::TookTooLong();
    return status_;
  }
  const std::string text = output != nullptr ? output : "";
  std::free(output);
  job_ = 0;
  status_ = SimChallengeBot::Settle(state == 1 ? SimChallengeBot::ReadScore(text, match_) : std::nullopt,
                                    "worker", score_);
  return status_;
}

void WorkerChallengeBot::Stop() {
  if (job_ > 0) PageStopBot(job_);
  job_ = 0;
  status_ = Status::Idle;
}

int WorkerChallengeBot::RunInWorker(const std::string& message, std::ostream& out, std::ostream& err) {
  const nlohmann::json j = nlohmann::json::parse(message, nullptr, false);
  if (!j.is_object() || !j.contains("seed") || !j["seed"].is_number_unsigned() || !j.contains("cards") ||
      !j.contains("cash") || !j["cash"].is_boolean() || (j["cards"] != 1 && j["cards"] != 2)) {
    err << "the bot's worker was not given a match\n";
    return 2;
  }
  SimOptions sim;
  sim.matches = 1;
  sim.bot = SimChallengeBot::kBot;
  sim.rules = j["cards"] == 2 ? "2Card" : "1Card";
  sim.cash = j["cash"].get<bool>();
  sim.matchSeed = j["seed"].get<std::uint64_t>();
  sim.json = true;
  if (std::string why = SimCommand::Check(sim); !why.empty()) {
    err << why << '\n';
    return 2;
  }
  // The one match and its summary, as `daub sim` plays and sums it; none of its runners, files
  // or par tables, which a worker never needs (and the page would carry).
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  const AppOptions options;
  SimSummary summary = SimSummary::From({SimCommand::PlayOne(options, sim, 0)});
  summary.bot = sim.bot;
  summary.rules = sim.rules;
  summary.cash = sim.cash;
  summary.seed = options.seed.value_or(1);
  summary.matchSeed = sim.matchSeed;
  out << summary.ToJson().dump() << '\n';
  return out ? 0 : 1;
}

}  // namespace daub
