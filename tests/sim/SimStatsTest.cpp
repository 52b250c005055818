/*
 * Checks the numbers behind simulation reports: summaries over match rows, histogram bins and
 * their SVG, seed derivation and the bots' reaction times. Most expected values are small enough
 * to work out by hand.
 */
#include <regex>

#include <gtest/gtest.h>

#include "bots/ReactionTime.h"
#include "sim/ScoreHistogram.h"
#include "sim/SimSeeds.h"
#include "sim/SimSummary.h"

namespace daub {
namespace {

// A finished match with an empty ledger except for blackouts. The ledger gets one counter per
// name, so it has the length that code reading it by position expects.
SimRow Row(int total, int blackouts = 0, int boards = 1) {
  SimRow r;
  r.total = total;
  r.boards = boards;
  r.finished = true;
  r.ledger.assign(SimRow::LedgerNames().size(), 0);
  r.ledger.back() = blackouts;  // noOfBlackouts is the last counter
  return r;
}

// The rank is the share times the count, rounded up: 0.9 of 10 values is the 9th, 90, and 0.9 of
// one value is the 1st. An empty list gives 0.
TEST(SimSummaryTest, PercentilesAreNearestRank) {
  const std::vector<int> sorted{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  EXPECT_EQ(SimSummary::Percentile(sorted, 0.5), 50);
  EXPECT_EQ(SimSummary::Percentile(sorted, 0.9), 90);
  EXPECT_EQ(SimSummary::Percentile(sorted, 1.0), 100);
  EXPECT_EQ(SimSummary::Percentile({7}, 0.9), 7);
  EXPECT_EQ(SimSummary::Percentile({}, 0.5), 0);
}

// The rows hold 0, 1, 2 and 0 blackouts: 3 / 4 = 0.75 per match. Only the third has as many
// blackouts as boards, hence 1 / 4 for full ones. The median is the 2nd of four sorted scores,
// 200, not the average of the middle two.
TEST(SimSummaryTest, ScoresAndBlackoutRatesOverRows) {
  const std::vector<SimRow> rows{Row(100), Row(300, 1, 2), Row(200, 2, 2), Row(400)};
  const SimSummary s = SimSummary::From(rows);
  EXPECT_EQ(s.matches, 4);
  EXPECT_DOUBLE_EQ(s.scoreMean, 250);
  EXPECT_EQ(s.scoreP50, 200);
  EXPECT_EQ(s.scoreMax, 400);
  EXPECT_EQ(s.scoreMin, 100);
  EXPECT_DOUBLE_EQ(s.blackoutRate, 0.5);       // two matches with a blackout
  EXPECT_DOUBLE_EQ(s.fullBlackoutRate, 0.25);  // one with both boards
  EXPECT_DOUBLE_EQ(s.blackoutsPerMatch, 0.75);
  const nlohmann::json j = s.ToJson();
  for (const char* key : {"matches", "bot", "score", "blackoutRate", "matchesPerSecond"})
    EXPECT_TRUE(j.contains(key)) << key;
  for (const char* key : {"mean", "p50", "p90", "max"}) EXPECT_TRUE(j["score"].contains(key)) << key;
}

TEST(ScoreHistogramTest, BinsCoverEveryScoreWithRoundWidths) {
  // The raw width is rounded up to a tidy one: 2300 / 10 = 230 becomes 250, and 3 / 10 becomes 1,
  // as scores are whole numbers.
  EXPECT_EQ(ScoreHistogram::NiceStep(1000, 10), 100);
  EXPECT_EQ(ScoreHistogram::NiceStep(2300, 10), 250);
  EXPECT_EQ(ScoreHistogram::NiceStep(3, 10), 1);
  const std::vector<int> scores{0, 5, 999, 1000, 12345, 12345, 30000};
  const auto bins = ScoreHistogram::Make(scores, 30);
  int counted = 0;
  for (int c : bins.counts) counted += c;
  EXPECT_EQ(counted, static_cast<int>(scores.size()));
  EXPECT_LE(bins.start, 0);
  // Strictly greater, so the highest score lies inside the last bin and not on its outer edge.
  EXPECT_GT(bins.start + bins.width * static_cast<double>(bins.counts.size()), 30000);
}

TEST(ScoreHistogramTest, SvgHasTitleAxesLabelsAndBars) {
  const std::string svg = ScoreHistogram::Svg({100, 200, 200, 300}, "Scores <perfect> & co", 200, 200);
  // Searching backwards from position 0 can only match at the very start.
  EXPECT_EQ(svg.rfind("<svg ", 0), 0u);
  EXPECT_NE(svg.find("</svg>"), std::string::npos);
  EXPECT_NE(svg.find("Scores &lt;perfect&gt; &amp; co"), std::string::npos);
  EXPECT_NE(svg.find("Total score"), std::string::npos);
  EXPECT_NE(svg.find(">Matches<"), std::string::npos);
  const std::regex bar("<rect x=");
  // Four scores with three distinct values give three bars.
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), bar), std::sregex_iterator()), 3);
  // The tallest bar holds two matches and reaches the top tick.
  EXPECT_NE(svg.find("200 to"), std::string::npos);
}

// The same inputs must give the same seed, or a match could not be replayed.
TEST(SimSeedsTest, EachMatchAndStreamHasItsOwnSeed) {
  EXPECT_EQ(SimSeeds::Match(1, 0), SimSeeds::Match(1, 0));
  EXPECT_NE(SimSeeds::Match(1, 0), SimSeeds::Match(1, 1));
  EXPECT_NE(SimSeeds::Match(1, 0), SimSeeds::Match(2, 0));
  const std::uint64_t m = SimSeeds::Match(7, 3);
  EXPECT_NE(SimSeeds::Engine(m), SimSeeds::Bot(m));
  EXPECT_NE(SimSeeds::Engine(m), m);
}

TEST(ReactionTimeTest, MedianNearSixTenthsWithASlowTail) {
  EXPECT_NEAR(ReactionTime::Quantile(0.5f), 0.57f, 0.01f);
  // Starting from 0 also rules out a negative time at the lowest quantile.
  float last = 0;
  for (int i = 0; i <= 100; ++i) {
    const float q = ReactionTime::Quantile(static_cast<float>(i) / 100);
    EXPECT_GE(q, last);
    last = q;
  }
  EXPECT_GT(ReactionTime::Quantile(0.99f), 1.5f);
  // Two generators with equal seeds must yield equal draws, so a draw may depend on nothing but
  // the generator.
  Pcg32 a(3);
  Pcg32 b(3);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(ReactionTime::Draw(a), ReactionTime::Draw(b));
}

}  // namespace
}  // namespace daub
