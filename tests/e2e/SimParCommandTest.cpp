// `daub sim --par` through the binary: each seed's par is what single `--match-seed` runs of the
// perfect and the human bot score on it, whatever the number of workers.
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using test::RunDaub;

int SingleRunScore(std::uint64_t seed, const std::string& bot, const std::string& rules) {
  const auto r = RunDaub({"sim", "--match-seed", std::to_string(seed), "--matches", "1", "--bot", bot,
                          "--rules", rules, "--json"});
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  return nlohmann::json::parse(r.out)["score"]["max"].get<int>();
}

TEST(SimParCommandTest, EachSeedsParIsWhatSingleRunsOfItScore) {
  for (const std::string rules : {"1Card", "2Card"}) {
    const auto r =
        RunDaub({"sim", "--par", "--seeds", "4240..4242", "--rules", rules, "--jobs", "3", "--json"});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    const nlohmann::json par = nlohmann::json::parse(r.out);
    EXPECT_EQ(par["rules"], rules);
    EXPECT_EQ(par["runs"], 1);
    ASSERT_EQ(par["seeds"].size(), 3u);
    for (const nlohmann::json& row : par["seeds"]) {
      const auto seed = row["seed"].get<std::uint64_t>();
      EXPECT_EQ(row["perfect"], SingleRunScore(seed, "perfect", rules)) << rules << " seed " << seed;
      EXPECT_EQ(row["humanMedian"], SingleRunScore(seed, "human", rules)) << rules << " seed " << seed;
      EXPECT_EQ(row["unfinished"], 0);
    }
  }
}

TEST(SimParCommandTest, ManyRunsGiveTheSameTableOnAnyNumberOfWorkersAndInTheCsvFile) {
  test::TempDir dir;
  const auto file = dir / "par.csv";
  const auto one = RunDaub({"sim", "--par", "--seeds", "11..13", "--runs", "3", "--jobs", "1"});
  const auto four =
      RunDaub({"sim", "--par", "--seeds", "11..13", "--runs", "3", "--jobs", "4", "--csv", file.string()});
  ASSERT_EQ(one.exitStatus, 0) << one.err;
  ASSERT_EQ(four.exitStatus, 0) << four.err;
  EXPECT_EQ(one.out, four.out);
  EXPECT_EQ(test::ReadText(file), four.out);

  // The perfect bot's score does not depend on how many human runs there are.
  const auto single = RunDaub({"sim", "--par", "--seeds", "11..13"});
  ASSERT_EQ(single.exitStatus, 0) << single.err;
  std::istringstream a(one.out), b(single.out);
  std::string lineA, lineB;
  std::getline(a, lineA);
  std::getline(b, lineB);
  EXPECT_EQ(lineA, "seed,perfect,humanMedian,unfinished");
  int seeds = 0;
  while (std::getline(a, lineA) && std::getline(b, lineB)) {
    ++seeds;
    EXPECT_EQ(lineA.substr(0, lineA.find(',', lineA.find(',') + 1)),
              lineB.substr(0, lineB.find(',', lineB.find(',') + 1)));
  }
  EXPECT_EQ(seeds, 3);
}

TEST(SimParCommandTest, BadParOptionsSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases{
      {{"sim", "--par"}, "--seeds"},
      {{"sim", "--par", "--seeds", "0..4"}, "--seeds"},
      {{"sim", "--par", "--seeds", "999990..1000000"}, "--seeds"},
      {{"sim", "--par", "--seeds", "9..3"}, "--seeds"},
      {{"sim", "--par", "--seeds", "1..3", "--runs", "0"}, "--runs"},
      {{"sim", "--par", "--seeds", "1..3", "--bot", "human"}, "--bot"},
      {{"sim", "--par", "--seeds", "1..3", "--rules", "3Card"}, "--rules"},
      {{"sim", "--par", "--seeds", "1..3", "--histogram", "x.svg"}, "--histogram"},
      {{"sim", "--seeds", "1..3", "--matches", "2", "--bot", "idle"}, "--par"},
      {{"sim", "--matches", "2"}, "--bot"},
  };
  for (const Case& c : cases) {
    const auto r = RunDaub(c.args);
    EXPECT_EQ(r.exitStatus, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

}  // namespace
}  // namespace daub
