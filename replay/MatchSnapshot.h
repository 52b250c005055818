// The match's state at the hand-over to the platform, as a JSON object: the score ledger, the
// clock, the called numbers, every board's numbers and daubs, and the boosters. Floats are kept
// exactly, so two snapshots are equal only if the matches ended bit for bit the same.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

class MatchSnapshot {
 public:
  // Reads the open match's read model (outside the game scene: a match not begun).
  static nlohmann::json Take();
  // The top-level keys (and board indices) in which two snapshots differ, in key order.
  static std::vector<std::string> Differences(const nlohmann::json& expected, const nlohmann::json& actual);
};

}  // namespace daub
