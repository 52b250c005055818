// The statistics of a simulation: the score distribution, patterns, blackouts, boosters and
// penalties per match, and the speed of the run; as text for a person and as one JSON object.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/SimRow.h"

namespace daub {

struct SimSummary {
  // What was asked for.
  std::string bot;
  std::string rules;
  std::optional<bool> cash;
  std::uint64_t seed = 0;
  std::optional<std::uint64_t> matchSeed;  // the one match seed played, when one was given
  int jobs = 1;

  std::int64_t matches = 0;
  std::int64_t unfinished = 0;
  double scoreMean = 0;
  double scoreStdDev = 0;
  int scoreMin = 0;
  int scoreP50 = 0;
  int scoreP90 = 0;
  int scoreMax = 0;
  double patternsPerMatch = 0;
  double multiplePatternCallsPerMatch = 0;
  double blackoutRate = 0;      // share of matches with at least one board blacked out
  double fullBlackoutRate = 0;  // share with every board blacked out (the early end)
  double blackoutsPerMatch = 0;
  double perfectDaubsPerMatch = 0;
  double fastDaubsPerMatch = 0;
  double normalDaubsPerMatch = 0;
  double wrongDaubsPerMatch = 0;
  double wrongBingoCallsPerMatch = 0;
  double boostersPerMatch = 0;
  std::array<double, 4> boostersByKindPerMatch{};
  double framesPerMatch = 0;
  double wallSeconds = 0;
  double matchesPerSecond = 0;

  // Percentiles are nearest-rank: the smallest score with at least that share at or below it.
  static int Percentile(const std::vector<int>& sorted, double share);
  static SimSummary From(const std::vector<SimRow>& rows);

  nlohmann::json ToJson() const;
  std::string ToText() const;
};

}  // namespace daub
