// `daub sim` and `daub verify` as a tool outside the project uses them: through the binary.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/Log.h"
#include "sim/SimCommand.h"
#include "tests/support/BotRecording.h"
#include "tests/support/DriveClient.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using test::ReadLines;
using test::RunDaub;
using test::WriteLines;

// CSV rows as lists of fields, the header first.
std::vector<std::vector<std::string>> ReadCsv(const std::filesystem::path& file) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : ReadLines(file)) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    rows.push_back(fields);
  }
  return rows;
}

TEST(SimCommandTest, JsonHasTheDocumentedKeysAndAgreesWithTheCsv) {
  test::TempDir dir;
  const auto csv = dir / "rows.csv";
  const auto svg = dir / "scores.svg";
  const auto r = RunDaub({"sim", "--matches", "7", "--bot", "human", "--rules", "2Card", "--seed", "11",
                          "--jobs", "2", "--json", "--csv", csv.string(), "--histogram", svg.string()});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  const nlohmann::json summary = nlohmann::json::parse(r.out);
  for (const char* key : {"matches", "bot", "score", "blackoutRate", "matchesPerSecond"})
    EXPECT_TRUE(summary.contains(key)) << key;
  for (const char* key : {"mean", "p50", "p90", "max"}) EXPECT_TRUE(summary["score"].contains(key)) << key;
  EXPECT_EQ(summary["matches"], 7);
  EXPECT_EQ(summary["bot"], "human");

  const auto rows = ReadCsv(csv);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[0][0], "index");
  EXPECT_EQ(rows[0][2], "total");
  std::vector<int> totals;
  int blackouts = 0;
  const auto blackoutColumn = std::find(rows[0].begin(), rows[0].end(), "noOfBlackouts") - rows[0].begin();
  for (std::size_t i = 1; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i][0], std::to_string(i - 1));
    totals.push_back(std::stoi(rows[i][2]));
    blackouts += std::stoi(rows[i][static_cast<std::size_t>(blackoutColumn)]) > 0 ? 1 : 0;
  }
  double sum = 0;
  for (int t : totals) sum += t;
  std::sort(totals.begin(), totals.end());
  EXPECT_DOUBLE_EQ(summary["score"]["mean"].get<double>(), sum / 7);
  EXPECT_EQ(summary["score"]["p50"], totals[3]);
  EXPECT_EQ(summary["score"]["p90"], totals[6]);
  EXPECT_EQ(summary["score"]["max"], totals[6]);
  EXPECT_DOUBLE_EQ(summary["blackoutRate"].get<double>(), blackouts / 7.0);
  const std::string picture = ReadLines(svg).front();
  EXPECT_EQ(picture.rfind("<svg", 0), 0u);
}

TEST(SimCommandTest, TheSameRunGivesTheSameRowsWhateverTheWorkers) {
  test::TempDir dir;
  std::vector<std::vector<std::vector<std::string>>> runs;
  for (const char* jobs : {"1", "3", "1"}) {
    const auto csv = dir / (std::string("rows") + jobs + std::to_string(runs.size()) + ".csv");
    const auto r = RunDaub(
        {"sim", "--matches", "5", "--bot", "monkey", "--seed", "3", "--jobs", jobs, "--csv", csv.string()});
    ASSERT_EQ(r.exitStatus, 0) << r.err;
    EXPECT_NE(r.out.find("5 matches, bot monkey"), std::string::npos) << r.out;
    runs.push_back(ReadCsv(csv));
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_EQ(runs[0], runs[2]);
}

TEST(SimCommandTest, BadOptionsSayWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases{
      {{"sim", "--matches", "2", "--bot", "wizard"}, "not a bot"},
      {{"sim", "--matches", "0", "--bot", "idle"}, "--matches"},
      {{"sim", "--matches", "2", "--bot", "idle", "--rules", "3Card"}, "--rules"},
      {{"sim", "--matches", "2", "--bot", "idle", "--cash", "maybe"}, "--cash"},
      {{"sim", "--matches", "2", "--bot", "idle", "--jobs", "0"}, "--jobs"},
      {{"sim", "--matches", "2", "--bot", "idle", "--csv", "/no/such/folder/x.csv"}, "--csv"},
  };
  for (const Case& c : cases) {
    const auto r = RunDaub(c.args);
    EXPECT_EQ(r.exitStatus, 2) << c.says << ": " << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

class VerifyCommandTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    // A human's two-board match, recorded in this process.
    test::RecordBotMatch({.bot = "human", .rules = "2Card", .cash = false}, *dir_ / "good.jsonl");
  }
  static void TearDownTestSuite() { delete dir_; }

  // The good log with one line changed by `edit` (given the line's JSON; return false to skip).
  std::filesystem::path Tampered(const std::string& name, const std::function<bool(nlohmann::json&)>& edit) {
    std::vector<std::string> lines = ReadLines(*dir_ / "good.jsonl");
    bool edited = false;
    for (std::string& line : lines) {
      nlohmann::json j = nlohmann::json::parse(line);
      if (!edited && edit(j)) {
        line = j.dump();
        edited = true;
      }
    }
    EXPECT_TRUE(edited) << name;
    auto file = *dir_ / (name + ".jsonl");
    WriteLines(file, lines);
    return file;
  }

  static test::TempDir* dir_;
};
test::TempDir* VerifyCommandTest::dir_ = nullptr;

TEST_F(VerifyCommandTest, AnUntouchedLogVerifies) {
  const auto r = RunDaub({"verify", (*dir_ / "good.jsonl").string()});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("verified:"), std::string::npos) << r.out;
}

TEST_F(VerifyCommandTest, AChangedScoreSeedRuleOrTapFails) {
  struct Case {
    std::string name;
    std::function<bool(nlohmann::json&)> edit;
  };
  const std::vector<Case> cases{
      {"score",
       [](nlohmann::json& j) {
         if (!j.contains("end")) return false;
         j["end"]["score"] = j["end"]["score"].get<int>() + 100;
         return true;
       }},
      {"seed",
       [](nlohmann::json& j) {
         if (!j.contains("match")) return false;
         j["match"]["seed"] = j["match"]["seed"].get<std::uint64_t>() + 1;
         return true;
       }},
      {"rules",
       [](nlohmann::json& j) {
         if (!j.contains("match")) return false;
         j["match"]["rules"][0][1] = "1Card";
         return true;
       }},
      // A tap that hit a board cell moved to a blank corner of the screen.
      {"tap",
       [](nlohmann::json& j) {
         if (!j.contains("tap") || j["hit"].is_null() ||
             j["hit"].get<std::string>().find("Button_") == std::string::npos)
           return false;
         j["tap"] = {2.0, 2.0};
         return true;
       }},
      {"frame time",
       [](nlohmann::json& j) {
         if (!j.contains("dt") || j["n"].get<int>() < 100) return false;
         j["dt"] = 1.0 / 30;
         return true;
       }},
  };
  for (const Case& c : cases) {
    const auto r = RunDaub({"verify", Tampered(c.name, c.edit).string()});
    EXPECT_EQ(r.exitStatus, 1) << c.name << ": " << r.out << r.err;
    EXPECT_NE(r.out.find("NOT verified"), std::string::npos) << c.name << ": " << r.out;
  }
}

TEST_F(VerifyCommandTest, ACutOrGarbledFileIsABadFile) {
  const std::vector<std::string> lines = ReadLines(*dir_ / "good.jsonl");
  std::vector<std::string> cut(lines.begin(), lines.end() - 1);
  cut.back().resize(cut.back().size() / 2);
  WriteLines(*dir_ / "cut.jsonl", cut);
  { std::ofstream(*dir_ / "garbage.jsonl") << "\x89PNG\r\n\x1a\n not an input log"; }
  struct Case {
    std::string file;
    std::string says;
  };
  for (const Case& c : {Case{"cut.jsonl", "cut short"}, Case{"garbage.jsonl", "not valid JSON"},
                        Case{"missing.jsonl", "no such file"}}) {
    const auto r = RunDaub({"verify", (*dir_ / c.file).string()});
    EXPECT_EQ(r.exitStatus, 2) << c.file << ": " << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.file << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// Files made to hurt the reader rather than to cheat: each is a bad file, exit 2 with a reason,
// and never a crash.
TEST_F(VerifyCommandTest, AHostileFileIsABadFileNeverACrash) {
  const std::vector<std::string> lines = ReadLines(*dir_ / "good.jsonl");
  const auto withEnd = [&](const std::string& name, const std::string& endLine) {
    std::vector<std::string> edited = lines;
    edited.back() = endLine;
    WriteLines(*dir_ / name, edited);
  };
  nlohmann::json end = nlohmann::json::parse(lines.back());
  const std::string endText = end.dump();
  // The end record's state holding a value nested 100,000 deep, about 200 kB: the reader copies
  // the state, once level by level on the stack.
  end["end"]["state"]["deep"] = "DEEP";
  std::string deepText = end.dump();
  deepText.replace(deepText.find("\"DEEP\""), 6, std::string(100000, '[') + std::string(100000, ']'));
  withEnd("deep.jsonl", deepText);
  withEnd("twice.jsonl", endText.substr(0, endText.size() - 1) + R"(,"end":{}})");
  withEnd("nul.jsonl", endText + std::string(1, '\0') + "{}");
  ASSERT_EQ(::mkfifo((*dir_ / "fifo.jsonl").c_str(), 0600), 0);
  struct Case {
    std::string file;
    std::string says;
  };
  for (const Case& c : {Case{"deep.jsonl", "deeper than 64"}, Case{"twice.jsonl", "appears twice"},
                        Case{"nul.jsonl", "NUL"}, Case{"fifo.jsonl", "not a regular file"}}) {
    const auto r = RunDaub({"verify", (*dir_ / c.file).string()});
    EXPECT_EQ(r.exitStatus, 2) << c.file << ": " << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.file << ": " << r.err;
    EXPECT_TRUE(r.out.empty()) << r.out;
  }
}

// Plays the driven match to its end, then checks that its log verifies with the score it had;
// returns the match's last state.
nlohmann::json FinishAndVerify(test::DriveClient& drive, const std::filesystem::path& log) {
  EXPECT_TRUE(drive.Command("until", {{"gameFinished", true}, {"maxSeconds", 400}})["met"]);
  nlohmann::json state = drive.Command("state");
  EXPECT_TRUE(drive.Command("until", {{"scene", "Dummy"}, {"maxSeconds", 30}})["met"]);
  EXPECT_EQ(drive.Quit(), 0);
  const auto r = RunDaub({"verify", log.string()});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
  EXPECT_NE(r.out.find("recorded score:   " + std::to_string(state["score"]["total"].get<int>())),
            std::string::npos)
      << r.out;
  return state;
}

// A match played through the driver with taps of its own, recorded with --record.
TEST(DriveRecordTest, ADrivenMatchRecordsAndVerifies) {
  test::TempDir dir;
  const auto log = dir / "driven.jsonl";
  test::DriveClient drive(test::DriveClient::Options{{"--record", log.string()}, {}, 60});
  drive.Command("step", {{"seconds", 1}});
  ASSERT_TRUE(
      drive.Command("beginMatch", {{"seed", 99}, {"rules", {{"mode", "1Card"}}}, {"cash", true}})["ok"]);
  drive.Command("tap", {{"path", "IntoThemeStartBtn"}});
  ASSERT_TRUE(drive.Command("until", {{"ballsCalled", 3}, {"maxSeconds", 30}})["met"]);
  drive.Command("tap", {{"path", "BingoButton"}});  // nothing to call yet: a wrong call
  // A third of a second apart, as a hand taps them.
  for (int cell : {0, 6, 18}) {
    drive.Command("step", {{"seconds", 0.35}});
    drive.Command("tap", {{"path", "Board_0/Button_" + std::to_string(cell)}});
  }
  drive.Command("tapAt", {{"x", 540}, {"y", 400}});
  const nlohmann::json state = FinishAndVerify(drive, log);
  EXPECT_EQ(state["score"]["noOfIncorrectBingoChecks"], 1);
}

// On a notched phone the taps land where the safe area put the controls; the replay must put
// them in the same places.
TEST(DriveRecordTest, AMatchOnANotchedScreenRecordsAndVerifies) {
  test::TempDir dir;
  const auto log = dir / "notch.jsonl";
  test::DriveClient drive(test::DriveClient::Options{
      {"--record", log.string(), "--screen", "1080x2400", "--safe-area", "300,200"}, {}, 60});
  drive.Command("step", {{"seconds", 1}});
  ASSERT_TRUE(drive.Command("beginMatch", {{"seed", 7}, {"rules", {{"mode", "2Card"}}}})["ok"]);
  ASSERT_TRUE(drive.Command("until", {{"ballsCalled", 4}, {"maxSeconds", 30}})["met"]);
  drive.Command("tap", {{"path", "SelectBoardButton_1"}});
  drive.Command("step", {{"seconds", 1}});
  // A third of a second apart, as a hand taps them.
  for (int cell : {0, 6, 18, 24}) {
    drive.Command("step", {{"seconds", 0.35}});
    drive.Command("tap", {{"path", "Board_1/Button_" + std::to_string(cell)}});
  }
  drive.Command("tap", {{"path", "BingoButton"}});
  FinishAndVerify(drive, log);
}

// Escape opens and closes the settings panel in the middle of a match; in development mode too
// the match still verifies, since Escape is a player's key and not a development key.
TEST(DriveRecordTest, AMatchPausedWithEscapeRecordsAndVerifies) {
  test::TempDir dir;
  const auto log = dir / "escape.jsonl";
  test::DriveClient drive(test::DriveClient::Options{{"--dev", "--record", log.string()}, {}, 60});
  drive.Command("step", {{"seconds", 1}});
  ASSERT_TRUE(drive.Command("beginMatch", {{"seed", 41}, {"rules", {{"mode", "1Card"}}}})["ok"]);
  drive.Command("tap", {{"path", "IntoThemeStartBtn"}});
  ASSERT_TRUE(drive.Command("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"]);
  drive.Command("key", {{"key", "Escape"}});
  drive.Command("step", {{"seconds", 0.5}});
  ASSERT_EQ(drive.Command("state")["ui"]["settingsShown"], true);
  drive.Command("key", {{"key", "Escape"}});
  for (int cell : {0, 6, 18}) drive.Command("tap", {{"path", "Board_0/Button_" + std::to_string(cell)}});
  ASSERT_TRUE(drive.Command("until", {{"gameFinished", true}, {"maxSeconds", 400}})["met"]);
  ASSERT_TRUE(drive.Command("until", {{"scene", "Dummy"}, {"maxSeconds", 30}})["met"]);
  EXPECT_EQ(drive.Quit(), 0);

  const auto r = RunDaub({"verify", log.string()});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
}

// The desktop's platform and ads, a z game whose interstitial the player closes: the replay
// shows the same screens, so the close tap lands on the same button.
TEST(DriveRecordTest, AMatchOnTheDesktopPlatformWithAnAdRecordsAndVerifies) {
  test::TempDir dir;
  const auto log = dir / "desktop.jsonl";
  test::DriveClient drive(test::DriveClient::Options{{"--local-platform", "--record", log.string()}, {}, 60});
  drive.Command("step", {{"seconds", 1}});
  drive.Command("settings", {{"set", {{"z_game", 3}}}});  // this z game prepares an interstitial
  ASSERT_TRUE(
      drive.Command("beginMatch", {{"seed", 5}, {"rules", {{"mode", "1Card"}}}, {"cash", false}})["ok"]);
  ASSERT_TRUE(drive.Command("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"]);
  drive.Command("tap", {{"path", "Board_0/Button_7"}});
  ASSERT_TRUE(drive.Command("until", {{"gameFinished", true}, {"maxSeconds", 400}})["met"]);
  bool closed = false;
  for (int i = 0; i < 30 && !closed; ++i) {
    drive.Command("step", {{"seconds", 1}});
    const nlohmann::json reply = drive.Command("tap", {{"path", "AdCloseButton"}});
    closed = reply["ok"].get<bool>() && reply["hit"].is_string();
  }
  ASSERT_TRUE(closed) << "the interstitial never offered its close button";
  // The clean-up scene is there for a frame; then the platform shows its results.
  ASSERT_TRUE(drive.Command("until", {{"scene", "PlatformResults"}, {"maxSeconds", 30}})["met"]);
  EXPECT_EQ(drive.Quit(), 0);

  std::ifstream in(log);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("AdCloseButton"), std::string::npos);
  EXPECT_NE(text.find("\"local\":true"), std::string::npos);
  const auto r = RunDaub({"verify", log.string()});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
}

}  // namespace
}  // namespace daub
