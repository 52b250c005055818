// Reads an input log and checks it whole: the header first, every line well formed, frames and
// taps in time order, the end record last and in agreement with the frames. Anything else is a
// bad file, reported with its line number.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

#include "replay/InputLog.h"

namespace daub {

class InputLogError : public std::runtime_error {
 public:
  InputLogError(std::int64_t line, const std::string& message);
  std::int64_t Line() const { return line_; }

 private:
  std::int64_t line_;
};

class InputLogReader {
 public:
  // Longest log we read: ten hours of frames at 60 per second, and the bytes to go with it.
  static constexpr std::int64_t kMaxFrames = 60LL * 60 * 60 * 10;
  static constexpr std::uintmax_t kMaxBytes = 256ULL * 1024 * 1024;

  static InputLog Read(std::istream& in);
  // Throws InputLogError (line 0 for a file that cannot be opened).
  static InputLog ReadFile(const std::filesystem::path& path);
};

}  // namespace daub
