// Par scores: how a range of seeds and K human runs become matches, and how their rows become
// one line per seed.
#include <sstream>

#include <gtest/gtest.h>

#include "sim/SimPar.h"

namespace daub {
namespace {

TEST(SimParTest, SeedRangesAreParsedOrRefused) {
  struct Case {
    std::string text;
    std::optional<std::pair<std::uint64_t, std::uint64_t>> range;
  };
  const std::vector<Case> cases{
      {"1..100000", std::pair<std::uint64_t, std::uint64_t>{1, 100000}},
      {"42", std::pair<std::uint64_t, std::uint64_t>{42, 42}},
      {"7..7", std::pair<std::uint64_t, std::uint64_t>{7, 7}},
      {"9..3", std::nullopt},
      {"1..", std::nullopt},
      {"..5", std::nullopt},
      {"a..b", std::nullopt},
      {"1...5", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SimPar::ParseSeeds(c.text), c.range) << c.text;
}

TEST(SimParTest, EachSeedPlaysThePerfectRunThenItsHumanRuns) {
  EXPECT_EQ(SimPar::MatchCount(10, 12, 3), 12);
  struct Case {
    std::int64_t index;
    std::uint64_t seed;
    bool perfect;
    int humanRun;
  };
  for (const Case& c : {Case{0, 10, true, -1}, Case{1, 10, false, 0}, Case{3, 10, false, 2},
                        Case{4, 11, true, -1}, Case{11, 12, false, 2}}) {
    const SimPar::Play play = SimPar::PlayOf(10, 3, c.index);
    EXPECT_EQ(play.seed, c.seed) << c.index;
    EXPECT_EQ(play.perfect, c.perfect) << c.index;
    if (!c.perfect) {
      EXPECT_EQ(play.humanRun, c.humanRun) << c.index;
    }
  }
  // Different players on one seed, the first of them the single run's.
  EXPECT_NE(SimPar::HumanBotSeed(5, 0), SimPar::HumanBotSeed(5, 1));
  EXPECT_NE(SimPar::HumanBotSeed(5, 1), SimPar::HumanBotSeed(5, 2));
}

TEST(SimParTest, RowsBecomeOneLinePerSeedWithTheHumanMedian) {
  // Two seeds, three human runs each: totals perfect, then the human runs in any order.
  const std::vector<int> totals{900, 50, 10, 30, 700, 5, 80, 40};
  std::vector<SimRow> rows;
  for (std::size_t i = 0; i < totals.size(); ++i) {
    SimRow r;
    r.index = static_cast<std::int64_t>(i);
    r.total = totals[i];
    r.finished = i != 6;
    rows.push_back(r);
  }
  const std::vector<ParRow> par = SimPar::Reduce(rows, 20, 3);
  ASSERT_EQ(par.size(), 2u);
  EXPECT_EQ(par[0].seed, 20u);
  EXPECT_EQ(par[0].perfect, 900);
  EXPECT_EQ(par[0].humanMedian, 30);
  EXPECT_EQ(par[0].unfinished, 0);
  EXPECT_EQ(par[1].seed, 21u);
  EXPECT_EQ(par[1].perfect, 700);
  EXPECT_EQ(par[1].humanMedian, 40);
  EXPECT_EQ(par[1].unfinished, 1);

  std::ostringstream csv;
  SimPar::WriteCsv(csv, par);
  EXPECT_EQ(csv.str(), "seed,perfect,humanMedian,unfinished\n20,900,30,0\n21,700,40,1\n");
  const nlohmann::json json = SimPar::ToJson(par, "2Card", 3);
  EXPECT_EQ(json["rules"], "2Card");
  EXPECT_EQ(json["runs"], 3);
  EXPECT_EQ(json["seeds"][1]["humanMedian"], 40);
}

}  // namespace
}  // namespace daub
