// Decides whether a recorded match is what it says: it is re-played from its start with its own
// inputs, and the score submitted in the replay, the state at the hand-over and the effect of
// every tap must all equal what the log records. A changed score, seed, rule, frame time or tap
// shows as a difference; nothing but the re-simulation is trusted. A match in which development
// keys were pressed is never verified. Given the platform's match record, the log's header must
// be the record's, and its frames must fit in the time the platform measured. A verified match is
// also judged for whether a person could have played it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/IssuedMatch.h"
#include "replay/InputLog.h"

namespace daub {

struct Verdict {
  bool verified = false;
  std::optional<int> recordedScore;
  std::optional<int> recomputedScore;
  std::vector<std::string> differences;  // empty when verified
  bool matchRecordChecked = false;
  std::vector<std::string> implausible;  // why no person could have played it; empty when one could
};

class Verifier {
 public:
  // Differences listed beyond this many are counted, not spelled out.
  static constexpr std::size_t kMaxListed = 8;
  static Verdict Check(const InputLog& log, const std::optional<IssuedMatch>& record = std::nullopt);
};

}  // namespace daub
