// Plays one whole match with a bot, headless, in this process, and writes its input log, as
// `daub sim` would play it: the way tests get logs of a human-like and of a perfect player.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Engine.h"

namespace daub::test {

struct BotRecording {
  std::string bot = "human";
  std::string rules = "1Card";
  std::optional<bool> cash;
  std::uint64_t index = 0;       // which of the simulated matches (its seed follows from it)
  bool endAtSubmission = false;  // end the log where the score was submitted, as the browser does
  // After this frame of the match (0: never) the screen becomes `resizeTo`, as a phone turning.
  std::int64_t resizeAfterFrame = 0;
  Screen resizeTo{};
};

// Writes the log to `file`; returns the match's seed.
std::uint64_t RecordBotMatch(const BotRecording& recording, const std::filesystem::path& file);

}  // namespace daub::test
