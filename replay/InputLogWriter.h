// Writes an input log line by line as the match goes on, so a log cut short by a crash still
// reads as cut short. Runs of frames with the same time are written as one line.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "replay/InputLog.h"

namespace daub {

class InputLogWriter {
 public:
  explicit InputLogWriter(std::ostream& out) : out_(out) {}

  void Header(const MatchStart& start, const std::string& build, int rulesVersion);
  void Frame(float dt);
  void Tap(const LoggedTap& tap);
  void Key(const LoggedKey& key);
  void ScreenChange(const LoggedScreen& change);
  void End(bool finished, std::optional<int> score, const nlohmann::json& finalState,
           InputLog::EndPoint at = InputLog::EndPoint::CleanUp);
  std::int64_t Frames() const { return frames_; }
  bool Ok() const { return static_cast<bool>(out_); }

  // Everything of a log at once.
  static void WriteAll(std::ostream& out, const InputLog& log);

 private:
  void FlushRun();
  void Line(const nlohmann::json& line);

  std::ostream& out_;
  std::int64_t frames_ = 0;
  float runDt_ = 0;
  std::int64_t runLength_ = 0;
};

}  // namespace daub
