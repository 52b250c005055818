#include "verify/Verification.h"

#include <sstream>

#include <fmt/format.h>

#include "engine/Log.h"
#include "game/match/RulesVersion.h"
#include "headless/Verifier.h"
#include "replay/InputLogReader.h"

namespace daub {
namespace {

nlohmann::ordered_json OptionalScore(const std::optional<int>& score) {
  return score ? nlohmann::ordered_json(*score) : nlohmann::ordered_json(nullptr);
}

// Every verdict has every key, so a platform reads them all the same way.
nlohmann::ordered_json Skeleton(int status) {
  return {{"status", Verification::StatusName(status)},
          {"exitStatus", status},
          {"recordedScore", nullptr},
          {"recomputedScore", nullptr},
          {"differences", nlohmann::ordered_json::array()},
          {"matchRecordChecked", false},
          {"implausible", nlohmann::ordered_json::array()},
          {"logBuild", nullptr},
          {"logRulesVersion", nullptr},
          {"verifierBuild", BuildVersion()},
          {"verifierRulesVersion", kRulesVersion}};
}

VerifyReport Report(int status, nlohmann::ordered_json verdict) {
  verdict["status"] = Verification::StatusName(status);
  verdict["exitStatus"] = status;
  return {status, std::move(verdict), {}};
}

VerifyReport OtherRulesVersion(const InputLog& log, nlohmann::ordered_json verdict) {
  const std::string reason = fmt::format(
      "made by another version of the rules: the log is of rules version {}, this verifier of {}; it was "
      "not replayed (a verifier of rules version {} can judge it)",
      log.rulesVersion, kRulesVersion, log.rulesVersion);
  verdict["reason"] = reason;
  VerifyReport report = Report(Verification::kOtherRulesVersion, std::move(verdict));
  report.notes.push_back(reason);
  return report;
}

}  // namespace

const char* Verification::StatusName(int status) {
  switch (status) {
    case kVerified:
      return "verified";
    case kImplausible:
      return "implausible";
    case kBadInput:
      return "bad input";
    case kOtherRulesVersion:
      return "another rules version";
    default:
      return "not verified";
  }
}

VerifyReport Verification::BadInput(const std::string& reason) {
  nlohmann::ordered_json verdict = Skeleton(kBadInput);
  verdict["reason"] = reason;
  VerifyReport report = Report(kBadInput, std::move(verdict));
  report.notes.push_back(reason);
  return report;
}

VerifyReport Verification::Run(const VerifyRequest& request) {
  std::optional<IssuedMatch> record;
  try {
    if (request.recordPath) {
      record = IssuedMatch::ReadFile(*request.recordPath);
    } else if (request.record) {
      record = IssuedMatch::FromJson(*request.record);
    }
  } catch (const IssuedMatchError& e) {
    const std::string where = request.recordPath ? " " + request.recordPath->string() : "";
    return BadInput(fmt::format("the match record{}: {}", where, e.what()));
  }
  const std::string label = request.logPath ? request.logPath->string() : "the log";
  InputLog log;
  try {
    if (request.logPath) {
      log = InputLogReader::ReadFile(*request.logPath);
    } else {
      std::istringstream in(request.logText);
      log = InputLogReader::Read(in);
    }
  } catch (const InputLogError& e) {
    return BadInput(fmt::format("{}: {}", label, e.what()));
  }
  return Judge(log, record, label);
}

VerifyReport Verification::Judge(const InputLog& log, const std::optional<IssuedMatch>& record,
                                 const std::string& label) {
  nlohmann::ordered_json verdict = Skeleton(kVerified);
  verdict["recordedScore"] = OptionalScore(log.score);
  verdict["logBuild"] = log.build;
  verdict["logRulesVersion"] = log.rulesVersion;
  if (log.rulesVersion != kRulesVersion) return OtherRulesVersion(log, std::move(verdict));
  if (!log.HasScore()) {
    return BadInput(fmt::format(
        "{}: the recorded match never reached its hand-over, so it has no submitted score to check", label));
  }
  std::vector<std::string> notes;
  if (log.build != BuildVersion()) {
    notes.push_back(fmt::format("note: recorded by build {}, replayed by {} (both of rules version {})",
                                log.build, BuildVersion(), kRulesVersion));
  }
  Log::SetSink(Log::Sink::None);
  Log::SetMemoryLimit(0);
  const Verdict v = Verifier::Check(log, record);
  if (!record) {
    notes.emplace_back(
        "note: the header (seed, rules, cash, match id, nonce) was not checked against a match record; "
        "give the platform's with --match-record");
  }
  for (const std::string& reason : v.implausible) notes.push_back("implausible: " + reason);
  const int status = !v.verified ? kNotVerified : v.implausible.empty() ? kVerified : kImplausible;
  verdict["recomputedScore"] = OptionalScore(v.recomputedScore);
  verdict["differences"] = v.differences;
  verdict["matchRecordChecked"] = v.matchRecordChecked;
  verdict["implausible"] = v.implausible;
  VerifyReport report = Report(status, std::move(verdict));
  report.notes = std::move(notes);
  return report;
}

std::string Verification::Text(const VerifyReport& report) {
  const nlohmann::ordered_json& v = report.verdict;
  if (report.status == kBadInput) return "bad input: " + v["reason"].get<std::string>() + "\n";
  const auto score = [](const nlohmann::ordered_json& s, const char* none) {
    return s.is_null() ? std::string(none) : std::to_string(s.get<int>());
  };
  std::string text = fmt::format("recorded score:   {}\n", score(v["recordedScore"], "none"));
  if (report.status == kOtherRulesVersion) {
    text += v["reason"].get<std::string>() + "\n";
  } else {
    text += fmt::format("recomputed score: {}\n", score(v["recomputedScore"], "none submitted"));
    if (report.status == kVerified) {
      text += "verified: the replay gives the same score and the same state at the hand-over\n";
    } else if (report.status == kImplausible) {
      text +=
          "consistent but implausible: the replay gives the same score, but no person could have made its "
          "taps:\n";
    } else {
      text += "NOT verified:\n";
    }
    for (const auto& line : v[report.status == kImplausible ? "implausible" : "differences"])
      text += "  " + line.get<std::string>() + "\n";
  }
  text += fmt::format("log:      build {}, rules version {}\n", v["logBuild"].get<std::string>(),
                      v["logRulesVersion"].get<int>());
  text += fmt::format("verifier: build {}, rules version {}\n", v["verifierBuild"].get<std::string>(),
                      v["verifierRulesVersion"].get<int>());
  return text;
}

}  // namespace daub
