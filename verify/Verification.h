// One verification, the same for `daub verify FILE`, each line of `--batch` and daub-verify: a
// read log and the platform's optional match record in, a verdict out, as the JSON object that
// `--json` prints, with its exit status and the notes for standard error. A log of another rules
// version is neither replayed nor judged: its score could only be re-derived by its own rules.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless/IssuedMatch.h"
#include "replay/InputLog.h"

namespace daub {

struct VerifyReport {
  int status = 0;
  nlohmann::ordered_json verdict;  // status, exitStatus, scores, differences, reasons, versions
  std::vector<std::string> notes;  // for standard error, in order, each without its newline
};

// What one verification starts from: the log as a file or as its whole text, and the platform's
// record of the match as a file, as an object or not at all (then the header is not checked).
struct VerifyRequest {
  std::optional<std::filesystem::path> logPath;
  std::string logText;  // when there is no logPath
  std::optional<std::filesystem::path> recordPath;
  std::optional<nlohmann::ordered_json> record;
};

class Verification {
 public:
  static constexpr int kVerified = 0;
  static constexpr int kNotVerified = 1;
  static constexpr int kBadInput = 2;
  static constexpr int kImplausible = 3;
  static constexpr int kOtherRulesVersion = 4;

  // Reads what the request names and judges it; unusable input is a kBadInput verdict.
  static VerifyReport Run(const VerifyRequest& request);
  // Judges a log read whole; `label` names it in reasons ("match.jsonl").
  static VerifyReport Judge(const InputLog& log, const std::optional<IssuedMatch>& record,
                            const std::string& label);
  // The verdict on input that could not be used: a file, a record or a request line.
  static VerifyReport BadInput(const std::string& reason);
  static const char* StatusName(int status);
  // The verdict as text, for a person.
  static std::string Text(const VerifyReport& report);
};

}  // namespace daub
