// `daub verify FILE` (and daub-verify): re-plays a recorded match and checks its score. Exit
// status 0 when the replay gives the recorded score and state and a person could have played it,
// 1 when it does not (or its header is not the platform's match record), 2 for a file that is not
// a whole input log or a bad match record (with the reason), 3 when the log is consistent but no
// person could have made its taps (with the reasons), 4 when the log is of another rules version
// (not replayed). With `batch`, verifies every line of standard input instead (VerifyBatch).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "verify/Verification.h"

namespace daub {

struct VerifyOptions {
  std::optional<std::filesystem::path> matchRecord;  // the platform's record of the match
  bool json = false;                                 // one JSON object on standard output
  std::string program = "daub verify";               // what the messages on standard error begin with
};

class VerifyCommand {
 public:
  static constexpr int kVerified = Verification::kVerified;
  static constexpr int kNotVerified = Verification::kNotVerified;
  static constexpr int kBadFile = Verification::kBadInput;
  static constexpr int kImplausible = Verification::kImplausible;
  static constexpr int kOtherRulesVersion = Verification::kOtherRulesVersion;

  static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                 const VerifyOptions& options = {});
  static int RunBatch(std::istream& in, std::ostream& out);
};

}  // namespace daub
