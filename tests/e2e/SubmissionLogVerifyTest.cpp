// A log handed over with its score (as the browser hands it to its host) ends at the frame the
// score was submitted. `daub verify` re-plays it to that frame: the same score, in that frame,
// with the same state, or it is not verified.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BotRecording.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using nlohmann::json;

class SubmissionLogVerify : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    test::RecordBotMatch({.bot = "human", .rules = "2Card", .cash = true, .endAtSubmission = true}, Log());
  }
  static void TearDownTestSuite() { delete dir_; }
  static std::filesystem::path Log() { return *dir_ / "submitted.jsonl"; }

  // The log with its last line (the end record) and its last run of frames changed by `edit`.
  static std::filesystem::path Edited(const std::string& name,
                                      const std::function<void(json&, json&)>& edit) {
    std::vector<std::string> lines = test::ReadLines(Log());
    json end = json::parse(lines.back());
    std::size_t runAt = lines.size() - 2;
    while (!json::parse(lines[runAt]).contains("dt")) --runAt;
    json run = json::parse(lines[runAt]);
    edit(end, run);
    lines.back() = end.dump();
    lines[runAt] = run.dump();
    auto file = *dir_ / (name + ".jsonl");
    test::WriteLines(file, lines);
    return file;
  }

  static test::TempDir* dir_;
};
test::TempDir* SubmissionLogVerify::dir_ = nullptr;

TEST_F(SubmissionLogVerify, VerifiesToItsScoreAndCatchesAChangedScoreOrAnEndMoved) {
  const json end = json::parse(test::ReadLines(Log()).back())["end"];
  ASSERT_EQ(end["at"], "submission") << end.dump();
  ASSERT_FALSE(end["finished"].get<bool>());
  ASSERT_TRUE(end["score"].is_number_integer());
  const int score = end["score"];

  struct Case {
    std::string name;
    std::function<void(json&, json&)> edit;  // of the end record and the last run of frames
    int status;
    std::string says;
  };
  const std::vector<Case> cases{
      {"as recorded", [](json&, json&) {}, 0, "verified"},
      {"a higher score", [](json& e, json&) { e["end"]["score"] = e["end"]["score"].get<int>() + 500; }, 1,
       "the score: recorded"},
      {"cut a frame short",
       [](json& e, json& run) {
         e["end"]["frames"] = e["end"]["frames"].get<int>() - 1;
         run["n"] = run["n"].get<int>() - 1;
       },
       1, "submitted no score by the log's last frame"},
      {"another state", [](json& e, json&) { e["end"]["state"]["score"]["totalScore"] = 1; }, 1,
       "the state at the submission differs"},
  };
  for (const Case& c : cases) {
    const auto file = Edited(c.name, c.edit);
    const auto r = test::RunDaub({"verify", file.string(), "--json"});
    EXPECT_EQ(r.exitStatus, c.status) << c.name << "\n" << r.out << r.err;
    const json verdict = json::parse(r.out);
    if (c.status == 0) {
      EXPECT_EQ(verdict["recomputedScore"], score) << c.name;
      continue;
    }
    EXPECT_NE(verdict.dump().find(c.says), std::string::npos) << c.name << "\n" << verdict.dump();
  }
}

TEST_F(SubmissionLogVerify, AnEndAtTheSubmissionMustNameItsScoreAndCannotHaveFinished) {
  const std::vector<std::pair<std::string, std::function<void(json&, json&)>>> cases{
      {"no score", [](json& e, json&) { e["end"]["score"] = nullptr; }},
      {"finished too", [](json& e, json&) { e["end"]["finished"] = true; }},
      {"an unknown end", [](json& e, json&) { e["end"]["at"] = "handOver"; }},
  };
  for (const auto& [name, edit] : cases) {
    const auto r = test::RunDaub({"verify", Edited(name, edit).string()});
    EXPECT_EQ(r.exitStatus, 2) << name << "\n" << r.out << r.err;
  }
}

}  // namespace
}  // namespace daub
