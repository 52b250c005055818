#include "os/LineReader.h"

namespace daub {

LineReader::Status LineReader::Next(std::string& line) {
  line.clear();
  std::streambuf* buffer = in_.rdbuf();
  if (buffer == nullptr || !in_.good()) return Status::End;
  bool tooLong = false;
  bool readAny = false;
  for (;;) {
    const auto c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in_.setstate(std::ios::eofbit);
      break;
    }
    readAny = true;
    if (c == '\n') break;
    if (tooLong) continue;
    if (line.size() >= maxBytes_) {
      tooLong = true;
      // Give the memory back now, not at the next line.
      std::string().swap(line);
      continue;
    }
    line.push_back(static_cast<char>(c));
  }
  if (tooLong) return Status::TooLong;
  return readAny ? Status::Line : Status::End;
}

}  // namespace daub
