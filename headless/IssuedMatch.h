// The match as the tournament platform issued it: its seed, its rules, its cash flag, its id and
// nonce, and how long the platform waited for its score, read from the platform's own file. A
// recorded log names these itself, so only a comparison with the platform's record shows a log
// replayed on a seed or rules of the player's choosing, or one made for another match.
//
// On disk: {"seed": N, "rules": {"Mode": "1Card", ...}, "cash": true|false|null, "matchId": "...",
// "nonce": "...", "elapsedSeconds": S}; only seed and rules must be there.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/tournament/MatchInfo.h"

namespace daub {

class IssuedMatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IssuedMatch {
 public:
  // A device's clock and the platform's tick at different moments, so a match may seem to take
  // up to this much longer on the device than the platform measured.
  static constexpr double kElapsedGraceSeconds = 1.0;
  // Far more than any record holds.
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  // Throws IssuedMatchError saying what is wrong with the file.
  static IssuedMatch ReadFile(const std::filesystem::path& file);
  static IssuedMatch FromText(const std::string& text);
  // Ordered, because the game reads the rules in the order the platform gives them.
  static IssuedMatch FromJson(const nlohmann::ordered_json& json);

  // Each header field that differs from this record, as "the seed: log 5, match record 7".
  std::vector<std::string> Differences(const MatchInfo& logged) const;
  // Why a log whose frames take `playedSeconds` (up to the score's submission when
  // `toSubmission`, else all of them) cannot be the match the platform timed; nothing when it can.
  std::optional<std::string> TooLongToHaveBeenPlayed(double playedSeconds, bool toSubmission) const;

  std::uint64_t seed = 0;
  MatchRules rules;          // in the order the file lists them
  std::optional<bool> cash;  // absent (or null) when the platform does not say
  std::optional<std::string> matchId;
  std::optional<std::string> nonce;
  // The platform's own measure from issuing the match to receiving its score.
  std::optional<double> elapsedSeconds;
};

}  // namespace daub
