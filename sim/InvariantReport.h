// What `daub sim --check` says about the invariants over a whole run: how many matches were
// checked, how many broke something, and the first few failures with their match and seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/SimRow.h"

namespace daub {

struct InvariantReport {
  static constexpr std::size_t kShownFailures = 20;

  std::int64_t checked = 0;
  std::int64_t unchecked = 0;
  std::int64_t failedMatches = 0;
  std::vector<std::string> failures;  // the first kShownFailures, each naming its match

  static InvariantReport Of(const std::vector<SimRow>& rows);
  bool Held() const { return failedMatches == 0 && unchecked == 0; }
  // Adds "invariants": {"checked", "failedMatches", "held", "failures"}.
  void AddTo(nlohmann::json& summary) const;
  std::string ToText() const;
};

}  // namespace daub
