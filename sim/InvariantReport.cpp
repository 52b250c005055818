#include "sim/InvariantReport.h"

#include <fmt/format.h>

namespace daub {

InvariantReport InvariantReport::Of(const std::vector<SimRow>& rows) {
  InvariantReport report;
  for (const SimRow& row : rows) {
    if (!row.checked) {
      ++report.unchecked;
      continue;
    }
    ++report.checked;
    if (row.invariantFailures.empty()) continue;
    ++report.failedMatches;
    for (const std::string& failure : row.invariantFailures) {
      if (report.failures.size() >= kShownFailures) break;
      report.failures.push_back(fmt::format("match {} (seed {}): {}", row.index + 1, row.seed, failure));
    }
  }
  return report;
}

void InvariantReport::AddTo(nlohmann::json& summary) const {
  summary["invariants"] = {
      {"checked", checked}, {"failedMatches", failedMatches}, {"held", Held()}, {"failures", failures}};
}

std::string InvariantReport::ToText() const {
  std::string text;
  if (Held()) {
    text = fmt::format("invariants: held in all {} matches\n", checked);
  } else {
    text = fmt::format("invariants: BROKEN in {} of {} matches{}\n", failedMatches, checked + unchecked,
                       unchecked > 0 ? fmt::format(" ({} not checked)", unchecked) : "");
    for (const std::string& f : failures) text += "  " + f + "\n";
  }
  return text;
}

}  // namespace daub
