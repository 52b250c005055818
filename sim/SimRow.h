// One simulated match as the statistics see it: its seed, how it ended, the total and every
// counter of the score ledger, the boosters used. Worker processes send rows as JSON lines.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "headless/MatchOutcome.h"

namespace daub {

struct SimRow {
  // The ledger's counters, in the ledger's own order (gameScore first).
  static const std::vector<std::string>& LedgerNames();

  std::int64_t index = 0;
  std::uint64_t seed = 0;
  bool finished = false;
  std::int64_t frames = 0;
  int total = 0;            // the submitted score (the ledger's total at the end if none was submitted)
  std::vector<int> ledger;  // by LedgerNames
  int boostersUsed = 0;
  std::array<int, 4> boostersByKind{};
  int taps = 0;
  int boards = 1;
  bool checked = false;
  std::vector<std::string> invariantFailures;

  int Counter(const std::string& name) const;

  // The row of a match just played: the ledger is read from the shared match state as it is now.
  static SimRow FromMatch(std::int64_t index, std::uint64_t seed, int boards, const MatchOutcome& outcome);
  nlohmann::json ToJson() const;
  // Throws std::invalid_argument on a row that is not one.
  static SimRow FromJson(const nlohmann::json& json);
};

}  // namespace daub
