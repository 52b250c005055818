// Fuzz target "replay": any bytes as a recorded match's input log. The reader either accepts the
// log or rejects it as a bad file; an accepted log is re-played (cut to a few thousand frames,
// so that one input stays quick) and judged without a crash, and a log the replay verifies has
// the score the replay recomputed.
#include <algorithm>
#include <sstream>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzTargets.h"
#include "headless/Verifier.h"
#include "replay/InputLogReader.h"

namespace daub::fuzz {
namespace {

constexpr std::size_t kMaxReplayFrames = 3000;
constexpr auto kLastFrame = static_cast<std::int64_t>(kMaxReplayFrames);

// Keeps the first frames of a log and what happened in them; the match no longer says it ended.
void Cut(InputLog& log) {
  if (log.frameTimes.size() <= kMaxReplayFrames) return;
  log.frameTimes.resize(kMaxReplayFrames);
  std::erase_if(log.taps, [](const LoggedTap& t) { return t.frame > kLastFrame; });
  std::erase_if(log.keys, [](const LoggedKey& k) { return k.frame > kLastFrame; });
  log.finished = false;
}

}  // namespace

int RunReplayInput(const std::uint8_t* data, std::size_t size) {
  QuietLog();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  InputLog log;
  try {
    log = InputLogReader::Read(in);
  } catch (const InputLogError&) {
    return 0;  // a bad file, said so: what the reader is for
  }
  Cut(log);
  const Verdict verdict = Verifier::Check(log);
  if (verdict.verified) {
    Expect(verdict.differences.empty(), "a verified log has differences");
    Expect(verdict.recordedScore == verdict.recomputedScore, "a verified log's score is not the replay's");
  } else {
    Expect(!verdict.differences.empty(), "a log that does not verify says nothing about why");
  }
  return 0;
}

}  // namespace daub::fuzz
