// `daub verify FILE`: re-plays a recorded match and checks its score. Exit status 0 when the
// replay gives the recorded score and state and a person could have played it, 1 when it does
// not (or its header is not the platform's match record), 2 for a file that is not a whole input
// log or a bad match record (with the reason), 3 when the log is consistent but no person could
// have made its taps (with the reasons).
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>

namespace daub {

struct VerifyOptions {
  std::optional<std::filesystem::path> matchRecord;  // the platform's record of the match
  bool json = false;                                 // one JSON object on standard output
};

class VerifyCommand {
 public:
  static constexpr int kVerified = 0;
  static constexpr int kNotVerified = 1;
  static constexpr int kBadFile = 2;
  static constexpr int kImplausible = 3;

  static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err,
                 const VerifyOptions& options = {});
};

}  // namespace daub
