#include "app/VerifyCommand.h"

#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "headless/IssuedMatch.h"
#include "headless/Verifier.h"
#include "replay/InputLogReader.h"

namespace daub {

namespace {

const char* StatusName(int status) {
  switch (status) {
    case VerifyCommand::kVerified:
      return "verified";
    case VerifyCommand::kImplausible:
      return "implausible";
    default:
      return "not verified";
  }
}

nlohmann::json OptionalScore(const std::optional<int>& score) {
  return score ? nlohmann::json(*score) : nlohmann::json(nullptr);
}

void PrintJson(std::ostream& out, const Verdict& verdict, int status) {
  const nlohmann::json report{{"status", StatusName(status)},
                              {"exitStatus", status},
                              {"recordedScore", OptionalScore(verdict.recordedScore)},
                              {"recomputedScore", OptionalScore(verdict.recomputedScore)},
                              {"differences", verdict.differences},
                              {"matchRecordChecked", verdict.matchRecordChecked},
                              {"implausible", verdict.implausible}};
  out << report.dump() << '\n';
}

void PrintText(std::ostream& out, const Verdict& verdict, int status) {
  out << fmt::format("recorded score:   {}\n",
                     verdict.recordedScore ? std::to_string(*verdict.recordedScore) : std::string("none"));
  out << fmt::format("recomputed score: {}\n", verdict.recomputedScore
                                                   ? std::to_string(*verdict.recomputedScore)
                                                   : std::string("none submitted"));
  if (status == VerifyCommand::kVerified) {
    out << "verified: the replay gives the same score and the same state at the hand-over\n";
  } else if (status == VerifyCommand::kImplausible) {
    out << "consistent but implausible: the replay gives the same score, but no person could have made "
           "its taps:\n";
    for (const std::string& reason : verdict.implausible) out << "  " << reason << '\n';
  } else {
    out << "NOT verified:\n";
    for (const std::string& d : verdict.differences) out << "  " << d << '\n';
  }
}

}  // namespace

int VerifyCommand::Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                       const VerifyOptions& options) {
  std::optional<IssuedMatch> record;
  if (options.matchRecord) {
    try {
      record = IssuedMatch::ReadFile(*options.matchRecord);
    } catch (const IssuedMatchError& e) {
      err << fmt::format("daub verify: --match-record {}: {}\n", options.matchRecord->string(), e.what());
      return kBadFile;
    }
  }
  InputLog log;
  try {
    log = InputLogReader::ReadFile(file);
  } catch (const InputLogError& e) {
    err << fmt::format("daub verify: {}: {}\n", file.string(), e.what());
    return kBadFile;
  }
  if (!log.HasScore()) {
    err << fmt::format(
        "daub verify: {}: the recorded match never reached its hand-over, so it has no submitted score to "
        "check\n",
        file.string());
    return kBadFile;
  }
  if (log.build != BuildVersion()) {
    err << fmt::format(
        "daub verify: note: recorded by build {}, replayed by {}; the rules of the game may differ\n",
        log.build, BuildVersion());
  }
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  const Verdict verdict = Verifier::Check(log, record);
  if (!record) {
    err << "daub verify: note: the header (seed, rules, cash) was not checked against a match record; "
           "give the platform's with --match-record\n";
  }
  for (const std::string& reason : verdict.implausible) err << "daub verify: implausible: " << reason << '\n';
  const int status = !verdict.verified             ? kNotVerified
                     : verdict.implausible.empty() ? kVerified
                                                   : kImplausible;
  if (options.json) {
    PrintJson(out, verdict, status);
  } else {
    PrintText(out, verdict, status);
  }
  return status;
}

}  // namespace daub
