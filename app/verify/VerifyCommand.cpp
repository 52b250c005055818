/*
 * Loads a recorded match, has the verifier play it again and prints the recorded and recomputed
 * scores with the verdict. Input that cannot be judged is turned down on `err` before a replay
 * starts. A completed check reports on `out`, so the two can be redirected separately.
 */
#include "app/verify/VerifyCommand.h"

#include <ostream>

#include <fmt/format.h>

#include "app/record/InputLogReader.h"
#include "app/verify/Verifier.h"
#include "engine/Log.h"

namespace daub {

int VerifyCommand::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
  InputLog log;
  try {
    log = InputLogReader::ReadFile(file);
  } catch (const InputLogError& e) {
    err << fmt::format("daub verify: {}: {}\n", file.string(), e.what());
    return 2;
  }
  // Also guards the `*log.score` further down, which needs a value.
  if (!log.finished || !log.score) {
    err << fmt::format(
        "daub verify: {}: the recorded match never reached its hand-over, so it has no submitted score to "
        "check\n",
        file.string());
    return 2;
  }
  // A different build only earns a note; the replay still decides the exit status.
  if (log.build != BuildVersion()) {
    err << fmt::format(
        "daub verify: note: recorded by build {}, replayed by {}; the rules of the game may differ\n",
        log.build, BuildVersion());
  }
  // Set before the check, so that logging from the replayed match does not reach the user.
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  const Verdict verdict = Verifier::Check(log);

  out << fmt::format("recorded score:   {}\n", *log.score);
  out << fmt::format("recomputed score: {}\n", verdict.recomputedScore
                                                   ? std::to_string(*verdict.recomputedScore)
                                                   : std::string("none submitted"));
  if (verdict.verified) {
    out << "verified: the replay gives the same score and the same state at the hand-over\n";
    return 0;
  }
  out << "NOT verified:\n";
  for (const std::string& d : verdict.differences) out << "  " << d << '\n';
  return 1;
}

}  // namespace daub
