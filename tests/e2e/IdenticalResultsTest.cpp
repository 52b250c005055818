// Work on the engine's speed must not change a single result: every recorded `daub sim` run still
// gives the same rows and the same summary, and every recorded input log still verifies. The
// fixtures are in tests/fixtures/identical; scripts/record-fixtures writes them again after a
// deliberate change of the rules.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using test::ReadText;

const std::filesystem::path kFixtures = DAUB_FIXTURES_DIR "/identical";
// Generous: the sanitizer build plays these matches many times slower.
constexpr double kTimeoutSeconds = 600;

struct SimCase {
  std::string name;
  std::vector<std::string> options;
};

std::vector<SimCase> ReadSimCases() {
  std::vector<SimCase> cases;
  std::ifstream in(kFixtures / "sim-cases.txt");
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    SimCase c;
    if (!(words >> c.name) || c.name.front() == '#') continue;
    for (std::string w; words >> w;) c.options.push_back(w);
    cases.push_back(c);
  }
  return cases;
}

// What a run says about its own speed and split is not a result.
nlohmann::json Results(nlohmann::json summary) {
  for (const char* key : {"wallSeconds", "matchesPerSecond", "jobs"}) summary.erase(key);
  return summary;
}

class IdenticalSimTest : public ::testing::TestWithParam<SimCase> {};

TEST_P(IdenticalSimTest, GivesTheRecordedRowsAndSummary) {
  const SimCase& c = GetParam();
  test::TempDir dir;
  const auto csv = dir / "rows.csv";
  std::vector<std::string> args{"sim"};
  args.insert(args.end(), c.options.begin(), c.options.end());
  for (const std::string& a : std::vector<std::string>{"--jobs", "4", "--json", "--csv", csv.string()})
    args.push_back(a);
  const auto r = test::RunProcess(DAUB_BINARY, args, {}, kTimeoutSeconds);
  ASSERT_EQ(r.exitStatus, 0) << r.err;

  const std::string expectedRows = ReadText(kFixtures / (c.name + ".csv"));
  ASSERT_FALSE(expectedRows.empty()) << "no recorded rows for " << c.name;
  EXPECT_EQ(ReadText(csv), expectedRows) << c.name;
  const auto expected = nlohmann::json::parse(ReadText(kFixtures / (c.name + ".json")));
  EXPECT_EQ(Results(nlohmann::json::parse(r.out)), Results(expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Recorded, IdenticalSimTest, ::testing::ValuesIn(ReadSimCases()),
                         [](const ::testing::TestParamInfo<SimCase>& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

TEST(IdenticalSimTest, EveryKindOfRunIsRecorded) {
  // A missing manifest would otherwise leave the suite above empty, and passing.
  const auto cases = ReadSimCases();
  bool perfect = false, human = false, twoBoards = false;
  for (const SimCase& c : cases) {
    const auto has = [&](const std::string& w) {
      return std::find(c.options.begin(), c.options.end(), w) != c.options.end();
    };
    perfect = perfect || has("perfect");
    human = human || has("human");
    twoBoards = twoBoards || has("2Card");
  }
  EXPECT_TRUE(perfect && human && twoBoards);
}

TEST(IdenticalLogTest, EveryRecordedLogStillVerifies) {
  int logs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kFixtures)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".log.jsonl")) continue;
    ++logs;
    const auto r = test::RunProcess(DAUB_BINARY, {"verify", entry.path().string()}, {}, kTimeoutSeconds);
    // The scripted sessions tap several cells in one frame on purpose, which no hand does: such a
    // log re-plays to its score (3, consistent but implausible) rather than passing as a person's.
    EXPECT_TRUE(r.exitStatus == 0 || r.exitStatus == 3) << name << ":\n" << r.out << r.err;
  }
  EXPECT_GE(logs, 2) << "the recorded logs are missing";
}

}  // namespace
}  // namespace daub
