// Reads newline-ended lines with a bound on their length, so one endless line cannot take all
// memory: the part past the bound is skipped up to the next newline, and reading goes on there.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace daub {

class LineReader {
 public:
  enum class Status { Line, TooLong, End };

  LineReader(std::istream& in, std::size_t maxBytes) : in_(in), maxBytes_(maxBytes) {}

  // The next line without its newline (a last line without one counts too). TooLong leaves
  // `line` empty and has consumed the whole over-long line.
  Status Next(std::string& line);

 private:
  std::istream& in_;
  std::size_t maxBytes_;
};

}  // namespace daub
