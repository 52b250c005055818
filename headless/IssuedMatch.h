// The match as the tournament platform issued it: its seed, its rules and its cash flag, read
// from the platform's own file. A recorded log names these itself, so only a comparison with
// the platform's record shows a log replayed on a seed or rules of the player's choosing.
//
// On disk: {"seed": N, "rules": {"mode": "1Card", ...}, "cash": true|false}
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tournament/MatchInfo.h"

namespace daub {

class IssuedMatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IssuedMatch {
 public:
  // Throws IssuedMatchError saying what is wrong with the file.
  static IssuedMatch ReadFile(const std::filesystem::path& file);
  static IssuedMatch FromText(const std::string& text);

  // Each header field that differs from this record, as "the seed: log 5, match record 7".
  std::vector<std::string> Differences(const MatchInfo& logged) const;

  std::uint64_t seed = 0;
  MatchRules rules;  // in the order the file lists them
  bool cash = false;
};

}  // namespace daub
