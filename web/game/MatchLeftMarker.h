// A match the page was playing when it went away (a reload, a tab the phone discarded) is not
// lost without a word: the page notes each match as it begins and again as it ends, in a small
// file of the data folder, and the next start finds one that never ended.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/FileSystem.h"

namespace daub {

class MatchLeftMarker {
 public:
  static constexpr const char* kFileName = "match-in-play.json";

  explicit MatchLeftMarker(std::filesystem::path folder);

  // The id of the match the last session left before its end, once; nothing when there was none.
  std::optional<std::string> TakeLeftMatch();
  void Began(const std::string& matchId);
  void Ended();

 private:
  void Write(const std::string& matchId, bool ended);

  std::filesystem::path file_;
  FileSystem fs_;
  std::string matchId_;
};

}  // namespace daub
