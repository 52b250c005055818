#include "tests/support/BotRecording.h"

#include "boot/App.h"
#include "boot/PlatformServices.h"
#include "bots/BotFactory.h"
#include "engine/Log.h"
#include "replay/InputRecorder.h"
#include "sim/BotMatch.h"
#include "sim/SimCommand.h"
#include "sim/SimSeeds.h"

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
    Engine& engine = match.Host().GetEngine();
    InputRecorder recorder(engine, app.Platform().Tournament(), app.Platform().Ads(),
                           InputRecorder::Options{file, recording.endAtSubmission});
    // Added after the recorder: its frame is over by then, as when a page resizes between frames.
    std::int64_t frames = 0;
    const int resize = engine.AddService([&](float) {
      if (++frames == recording.resizeAfterFrame) engine.SetScreen(recording.resizeTo);
    });
    match.Run();
    engine.RemoveService(resize);
  }
  Log::SetSink(Log::Sink::Stderr);
  return start.match.seed;
}

}  // namespace daub::test
