/*
 * Condenses the rows of a run into averages, rates and score percentiles, and prints them as JSON
 * or text. From makes one pass that adds up counters in the fields themselves, then divides them
 * by the number of matches, so those fields hold averages only once it returns. It knows just the
 * rows: the caller must fill in the bot, rules, seeds, jobs and timing before ToJson or ToText is
 * called.
 */
#include "sim/SimSummary.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/boosters/Booster.h"

namespace daub {

// Nearest-rank percentile of an ascending list: the result is a score that really occurred, with
// no averaging between neighbours. For 10, 20, 30, 40 and share 0.5 the rank is 2, giving 20; for
// 25 scores and share 0.9, 22.5 rounds up to the 23rd. The rank is kept within 1 and the size, so
// shares of 0 and 1 give the first and last score.
int SimSummary::Percentile(const std::vector<int>& sorted, double share) {
  if (sorted.empty()) return 0;
  const auto n = static_cast<double>(sorted.size());
  const auto rank = static_cast<std::size_t>(std::max(1.0, std::ceil(share * n)));
  return sorted[std::min(rank, sorted.size()) - 1];
}

SimSummary SimSummary::From(const std::vector<SimRow>& rows) {
  SimSummary s;
  s.matches = static_cast<std::int64_t>(rows.size());
  // Leaves before the divisions by the row count and before front() and back(), which need at
  // least one score.
  if (rows.empty()) return s;
  std::vector<int> totals;
  totals.reserve(rows.size());
  double sum = 0;
  for (const SimRow& r : rows) {
    totals.push_back(r.total);
    sum += r.total;
    s.unfinished += r.finished ? 0 : 1;
    s.patternsPerMatch += r.Counter("foundBingoPatterns");
    s.multiplePatternCallsPerMatch += r.Counter("foundMultipleBingoPatternsAtOnce");
    const int blackouts = r.Counter("noOfBlackouts");
    // Both rates count matches, not blackouts. A two-board match with one blackout adds 1 to
    // blackoutRate and nothing to fullBlackoutRate, which needs a blackout count of at least the
    // number of boards.
    s.blackoutRate += blackouts > 0 ? 1 : 0;
    s.fullBlackoutRate += blackouts >= r.boards ? 1 : 0;
    s.blackoutsPerMatch += blackouts;
    s.perfectDaubsPerMatch += r.Counter("numberOfCorrectPerfectDaubs");
    s.fastDaubsPerMatch += r.Counter("numberOfCorrectFastDaubs");
    s.normalDaubsPerMatch += r.Counter("numberOfCorrectNormalDaubs");
    s.wrongDaubsPerMatch += r.Counter("noOfDaubPenalties");
    s.wrongBingoCallsPerMatch += r.Counter("noOfIncorrectBingoChecks");
    s.boostersPerMatch += r.boostersUsed;
    for (std::size_t k = 0; k < 4; ++k) s.boostersByKindPerMatch[k] += r.boostersByKind[k];
    s.framesPerMatch += static_cast<double>(r.frames);
  }
  const auto n = static_cast<double>(rows.size());
  s.scoreMean = sum / n;
  double squares = 0;
  // A second pass, because the deviations need the finished mean. Dividing by n treats the run as
  // the whole population: scores 10 and 20 give a deviation of 5.
  for (int t : totals) squares += (t - s.scoreMean) * (t - s.scoreMean);
  s.scoreStdDev = std::sqrt(squares / n);
  // Sorting gives the minimum and maximum as the ends and is what Percentile requires.
  std::sort(totals.begin(), totals.end());
  s.scoreMin = totals.front();
  s.scoreMax = totals.back();
  s.scoreP50 = Percentile(totals, 0.5);
  s.scoreP90 = Percentile(totals, 0.9);
  // Turns sums into averages. A new per-match field must be listed here too, or it would be
  // reported as a sum; `unfinished` is left out because it stays a count.
  for (double* v :
       {&s.patternsPerMatch, &s.multiplePatternCallsPerMatch, &s.blackoutRate, &s.fullBlackoutRate,
        &s.blackoutsPerMatch, &s.perfectDaubsPerMatch, &s.fastDaubsPerMatch, &s.normalDaubsPerMatch,
        &s.wrongDaubsPerMatch, &s.wrongBingoCallsPerMatch, &s.boostersPerMatch, &s.framesPerMatch})
    *v /= n;
  for (double& v : s.boostersByKindPerMatch) v /= n;
  return s;
}

nlohmann::json SimSummary::ToJson() const {
  nlohmann::json byKind = nlohmann::json::object();
  // Kinds are numbered 0 to 3 in the order of boostersByKindPerMatch, and the index picks both the
  // name and the value.
  for (int k = 0; k < 4; ++k)
    byKind[Booster::KindName(k)] = boostersByKindPerMatch[static_cast<std::size_t>(k)];
  nlohmann::json json = {
      {"matches", matches},
      {"bot", bot},
      {"rules", rules},
      {"cash", cash ? nlohmann::json(*cash) : nlohmann::json(nullptr)},
      {"seed", seed},
      {"jobs", jobs},
      {"unfinished", unfinished},
      {"score",
       {{"mean", scoreMean},
        {"p50", scoreP50},
        {"p90", scoreP90},
        {"max", scoreMax},
        {"min", scoreMin},
        {"stddev", scoreStdDev}}},
      {"patternsPerMatch", patternsPerMatch},
      {"multiplePatternCallsPerMatch", multiplePatternCallsPerMatch},
      {"blackoutRate", blackoutRate},
      {"fullBlackoutRate", fullBlackoutRate},
      {"blackoutsPerMatch", blackoutsPerMatch},
      {"daubsPerMatch",
       {{"perfect", perfectDaubsPerMatch}, {"fast", fastDaubsPerMatch}, {"normal", normalDaubsPerMatch}}},
      {"penaltiesPerMatch",
       {{"wrongDaubs", wrongDaubsPerMatch}, {"wrongBingoCalls", wrongBingoCallsPerMatch}}},
      {"boostersUsed", {{"perMatch", boostersPerMatch}, {"byKindPerMatch", std::move(byKind)}}},
      {"framesPerMatch", framesPerMatch},
      {"wallSeconds", wallSeconds},
      {"matchesPerSecond", matchesPerSecond},
  };
  // Present only when a match seed was given, whereas `cash` is always there and null when absent.
  if (matchSeed) json["matchSeed"] = *matchSeed;
  return json;
}

std::string SimSummary::ToText() const {
  // A given match seed replaces the base seed in the text, since the base seed then does not
  // choose the match.
  const std::string seeded =
      matchSeed ? fmt::format("match seed {}", *matchSeed) : fmt::format("seed {}", seed);
  std::string out = fmt::format("{} matches, bot {}, rules {}, cash {}, {}\n", matches, bot, rules,
                                cash ? (*cash ? "true" : "false") : "absent", seeded);
  out += fmt::format("score      mean {:.1f}  median {}  p90 {}  max {}  (min {}, std dev {:.1f})\n",
                     scoreMean, scoreP50, scoreP90, scoreMax, scoreMin, scoreStdDev);
  out += fmt::format("daubs      {:.1f} perfect, {:.1f} fast, {:.1f} normal per match\n",
                     perfectDaubsPerMatch, fastDaubsPerMatch, normalDaubsPerMatch);
  out += fmt::format("patterns   {:.2f} per match, {:.2f} multiple-pattern calls\n", patternsPerMatch,
                     multiplePatternCallsPerMatch);
  // The rates are fractions of matches, so 0.25 is printed as 25.0%.
  out += fmt::format("blackouts  {:.1f}% of matches ({:.1f}% every board), {:.2f} per match\n",
                     blackoutRate * 100, fullBlackoutRate * 100, blackoutsPerMatch);
  out += fmt::format(
      "boosters   {:.2f} used per match ({})\n", boostersPerMatch,
      fmt::format("extra time {:.2f}, double score {:.2f}, daub anywhere {:.2f}, extra ball {:.2f}",
                  boostersByKindPerMatch[0], boostersByKindPerMatch[1], boostersByKindPerMatch[2],
                  boostersByKindPerMatch[3]));
  out += fmt::format("penalties  {:.2f} wrong daubs, {:.2f} wrong bingo calls per match\n",
                     wrongDaubsPerMatch, wrongBingoCallsPerMatch);
  // The line appears only when some match was cut off, a sign that the averages include partial
  // games.
  if (unfinished > 0) out += fmt::format("unfinished {} matches hit the frame limit\n", unfinished);
  out +=
      fmt::format("time       {:.2f} s wall, {:.1f} matches per second ({} job{}), {:.0f} frames per match\n",
                  wallSeconds, matchesPerSecond, jobs, jobs == 1 ? "" : "s", framesPerMatch);
  return out;
}

}  // namespace daub
