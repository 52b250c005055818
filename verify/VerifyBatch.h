// `--batch`: many verifications in one process. Each line of standard input is a JSON object
// naming a log ("log": its whole text, or "logPath") and optionally the platform's record
// ("record": the object, or "recordPath"); each gets one verdict line on standard output, in
// order and flushed at once: the JSON of `--json` with "exit", the status it stands for. A line
// that cannot be used gets "exit": 2 and the reason, and the batch reads on. A line's "id", when it
// has one, comes back in its verdict.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "verify/Verification.h"

namespace daub {

class VerifyBatch {
 public:
  // Far above any log of a whole match (a long one is some hundreds of kilobytes).
  static constexpr std::size_t kMaxLineBytes = 16 * 1024 * 1024;

  // Reads to the end of `in`; 0 when every line was read, 2 when the input itself failed.
  static int Run(std::istream& in, std::ostream& out);
  // The verdict line of one request line, without its newline.
  static std::string Answer(const std::string& line);

 private:
  static std::string Line(const VerifyReport& report, const nlohmann::ordered_json* id);
};

}  // namespace daub
