// Par scores: for each match seed of a range (as the lobby gives them), the score the perfect bot
// makes and the median of K human-bot runs. A seed's matches are numbered one after another, the
// perfect run first, so the run can be spread over worker processes like any other simulation.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sim/SimRow.h"

namespace daub {

struct ParRow {
  std::uint64_t seed = 0;
  int perfect = 0;
  int humanMedian = 0;
  int unfinished = 0;  // of the seed's runs, those that hit the frame limit
};

class SimPar {
 public:
  static constexpr int kMaxRuns = 1000;

  struct Play {
    std::uint64_t seed = 0;
    bool perfect = false;
    int humanRun = 0;  // which human run, from 0
  };

  // "A..B" (or one seed "A"); nothing when it is not a range of whole numbers with A <= B.
  static std::optional<std::pair<std::uint64_t, std::uint64_t>> ParseSeeds(const std::string& text);
  static std::int64_t MatchCount(std::uint64_t first, std::uint64_t last, int runs);
  static Play PlayOf(std::uint64_t first, int runs, std::int64_t index);
  // The human bot's stream for a run: the first is the one a single `--match-seed` run uses.
  static std::uint64_t HumanBotSeed(std::uint64_t seed, int run);
  // One row per seed from the rows of every match, in index order.
  static std::vector<ParRow> Reduce(const std::vector<SimRow>& rows, std::uint64_t first, int runs);

  static void WriteCsv(std::ostream& out, const std::vector<ParRow>& rows);
  static nlohmann::json ToJson(const std::vector<ParRow>& rows, const std::string& rules, int runs);
};

}  // namespace daub
