#include "tests/support/BotRecording.h"

#include "app/bots/BotFactory.h"
#include "app/core/App.h"
#include "app/core/PlatformServices.h"
#include "app/record/InputRecorder.h"
#include "app/sim/BotMatch.h"
#include "app/sim/SimCommand.h"
#include "app/sim/SimSeeds.h"
#include "engine/Log.h"

namespace daub::test {

std::uint64_t RecordBotMatch(const BotRecording& recording, const std::filesystem::path& file) {
  Log::SetSink(Log::Sink::None);
  AppOptions options;
  SimOptions sim;
  sim.bot = recording.bot;
  sim.rules = recording.rules;
  sim.cash = recording.cash;
  sim.matches = static_cast<std::int64_t>(recording.index) + 1;
  const MatchStart start = SimCommand::StartOf(options, sim, static_cast<std::int64_t>(recording.index));
  BotMatch match(start, BotFactory::Make(recording.bot, SimSeeds::Bot(start.match.seed)), options.dt);
  App& app = match.Host().GetApp();
  {
    InputRecorder recorder(match.Host().GetEngine(), app.Platform().Tournament(), app.Platform().Ads(), file);
    match.Run();
  }
  Log::SetSink(Log::Sink::Stderr);
  return start.match.seed;
}

}  // namespace daub::test
