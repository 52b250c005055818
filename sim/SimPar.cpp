/*
 * Maps par runs onto one flat list of match indexes and folds the played rows back into a row per
 * seed. MatchCount, PlayOf and Reduce share one layout, blocks of 1 + runs matches with the
 * perfect run in front, so a change to it must reach all three.
 */
#include "sim/SimPar.h"

#include <algorithm>
#include <ostream>

#include "os/OptionChecks.h"
#include "sim/SimSeeds.h"
#include "sim/SimSummary.h"

namespace daub {

std::optional<std::pair<std::uint64_t, std::uint64_t>> SimPar::ParseSeeds(const std::string& text) {
  const auto dots = text.find("..");
  const auto first = OptionChecks::ParseSeed(text.substr(0, dots));
  // Without dots the first part is the whole text, and it serves as both ends.
  const auto last = dots == std::string::npos ? first : OptionChecks::ParseSeed(text.substr(dots + 2));
  if (!first || !last || *first > *last) return std::nullopt;
  return std::pair{*first, *last};
}

std::int64_t SimPar::MatchCount(std::uint64_t first, std::uint64_t last, int runs) {
  return static_cast<std::int64_t>(last - first + 1) * (1 + runs);
}

SimPar::Play SimPar::PlayOf(std::uint64_t first, int runs, std::int64_t index) {
  const std::int64_t perSeed = 1 + runs;
  Play play;
  play.seed = first + static_cast<std::uint64_t>(index / perSeed);
  // With first 5 and 3 runs, index 6 is 6 / 4 = 1 and 6 % 4 = 2: seed 6, human run 1. For the
  // perfect run humanRun is -1 and has no meaning.
  const auto run = static_cast<int>(index % perSeed);
  play.perfect = run == 0;
  play.humanRun = run - 1;
  return play;
}

std::uint64_t SimPar::HumanBotSeed(std::uint64_t seed, int run) {
  const std::uint64_t single = SimSeeds::Bot(seed);
  return run == 0 ? single : SimSeeds::Mix(single + static_cast<std::uint64_t>(run));
}

std::vector<ParRow> SimPar::Reduce(const std::vector<SimRow>& rows, std::uint64_t first, int runs) {
  const std::size_t perSeed = 1 + static_cast<std::size_t>(runs);
  std::vector<ParRow> out;
  out.reserve(rows.size() / perSeed);
  // Position alone assigns rows to seeds, so they must be in index order; an incomplete last block
  // is dropped.
  for (std::size_t at = 0; at + perSeed <= rows.size(); at += perSeed) {
    ParRow row;
    row.seed = first + at / perSeed;
    row.perfect = rows[at].total;
    std::vector<int> human;
    for (std::size_t i = at; i < at + perSeed; ++i) {
      if (!rows[i].finished) ++row.unfinished;
      if (i > at) human.push_back(rows[i].total);
    }
    // Percentile expects sorted input.
    std::sort(human.begin(), human.end());
    row.humanMedian = SimSummary::Percentile(human, 0.5);
    out.push_back(row);
  }
  return out;
}

void SimPar::WriteCsv(std::ostream& out, const std::vector<ParRow>& rows) {
  out << "seed,perfect,humanMedian,unfinished\n";
  for (const ParRow& r : rows)
    out << r.seed << ',' << r.perfect << ',' << r.humanMedian << ',' << r.unfinished << '\n';
}

nlohmann::json SimPar::ToJson(const std::vector<ParRow>& rows, const std::string& rules, int runs) {
  nlohmann::json seeds = nlohmann::json::array();
  for (const ParRow& r : rows)
    seeds.push_back({{"seed", r.seed},
                     {"perfect", r.perfect},
                     {"humanMedian", r.humanMedian},
                     {"unfinished", r.unfinished}});
  return {{"rules", rules}, {"runs", runs}, {"seeds", std::move(seeds)}};
}

}  // namespace daub
