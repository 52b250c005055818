// `daub verify FILE`: re-plays a recorded match and checks its score. Exit status 0 when the
// replay gives the recorded score and state, 1 when it does not, 2 for a file that is not a
// whole input log (with the reason).
#pragma once

#include <filesystem>
#include <iosfwd>

namespace daub {

class VerifyCommand {
 public:
  static int Run(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
};

}  // namespace daub
