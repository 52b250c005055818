// Plays a recorded match again, headless: the same start, the same frame times, every tap at
// its frame (queued for the input phase or dispatched between frames, as recorded), every
// development key. Notes each tap whose effect differs from the recorded one.
#pragma once

#include <string>
#include <vector>

#include "app/record/InputLog.h"
#include "app/sim/MatchOutcome.h"

namespace daub {

struct ReplayOutcome {
  MatchOutcome match;
  // "tap 12 (frame 340): recorded Canvas/.../Button_7, replayed nothing", in order.
  std::vector<std::string> tapDifferences;
};

class LogReplay {
 public:
  static ReplayOutcome Run(const InputLog& log);
};

}  // namespace daub
