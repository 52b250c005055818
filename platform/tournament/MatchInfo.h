// The tournament platform's record of one match.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace daub {

// Rule keys and values, in the order the platform enumerates them.
using MatchRules = std::vector<std::pair<std::string, std::string>>;

struct MatchInfo {
  std::uint64_t seed = 0;    // seeds the match random stream
  std::optional<bool> cash;  // absent when the platform does not say
  MatchRules rules;
  std::string matchId;
  // A value the platform issued with this match alone, so that a log names the one match it was
  // played for; empty when there is none. Made by the game when a host sent none (and then said so).
  std::string nonce{};
  bool isNonceMadeByGame = false;
};

}  // namespace daub
