// `daub verify` as the platform's defence against forged scores, through the binary: the log's
// header against the platform's match record, and whether a person could have made the taps.
#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/BotRecording.h"
#include "tests/support/DriveClient.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using nlohmann::json;
using test::RunDaub;

void Write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::trunc) << text;
}

class FairVerify : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    seed_ = test::RecordBotMatch({.bot = "human", .rules = "2Card", .cash = false}, *dir_ / "human.jsonl");
  }
  static void TearDownTestSuite() { delete dir_; }

  static std::filesystem::path Log() { return *dir_ / "human.jsonl"; }
  // A match record file holding `record`.
  static std::filesystem::path Record(const std::string& name, const std::string& record) {
    auto file = *dir_ / (name + ".json");
    Write(file, record);
    return file;
  }
  static json IssuedRecord() { return {{"seed", seed_}, {"rules", {{"mode", "2Card"}}}, {"cash", false}}; }
  // The human log with its header changed by `edit`.
  static std::filesystem::path WithHeader(const std::string& name, const std::function<void(json&)>& edit) {
    return test::WithFirstLineEdited(Log(), *dir_ / (name + ".jsonl"), edit);
  }

  static test::TempDir* dir_;
  static std::uint64_t seed_;
};
test::TempDir* FairVerify::dir_ = nullptr;
std::uint64_t FairVerify::seed_ = 0;

TEST_F(FairVerify, AHumanBotsMatchesPassAndAPerfectBotsAreFlagged) {
  struct Case {
    std::string bot;
    std::string rules;
    std::uint64_t index;
    int status;
  };
  const std::vector<Case> cases{{"human", "1Card", 0, 0},
                                {"human", "1Card", 3, 0},
                                {"human", "2Card", 1, 0},
                                {"perfect", "1Card", 0, 3},
                                {"perfect", "2Card", 1, 3}};
  for (const Case& c : cases) {
    const std::string what = c.bot + " " + c.rules + " " + std::to_string(c.index);
    const auto log = *dir_ / (c.bot + c.rules + std::to_string(c.index) + ".jsonl");
    test::RecordBotMatch({.bot = c.bot, .rules = c.rules, .cash = true, .index = c.index}, log);
    const auto text = RunDaub({"verify", log.string()});
    EXPECT_EQ(text.exitStatus, c.status) << what << "\n" << text.out << text.err;
    const auto r = RunDaub({"verify", log.string(), "--json"});
    ASSERT_EQ(r.exitStatus, c.status) << what << "\n" << r.out << r.err;
    const json verdict = json::parse(r.out);
    EXPECT_EQ(verdict["exitStatus"], c.status) << what;
    EXPECT_EQ(verdict["recordedScore"], verdict["recomputedScore"]) << what;
    if (c.status == 0) {
      EXPECT_EQ(verdict["status"], "verified") << what;
      EXPECT_TRUE(verdict["implausible"].empty()) << what << " " << verdict.dump();
      continue;
    }
    EXPECT_EQ(verdict["status"], "implausible") << what;
    ASSERT_FALSE(verdict["implausible"].empty()) << what;
    // A script daubs each ball in the frame after it is called: faster than any person reacts.
    const std::string first = verdict["implausible"][0];
    EXPECT_NE(first.find("daubs of the newest ball came sooner than 100 ms"), std::string::npos) << first;
    EXPECT_NE(r.err.find("implausible: " + first), std::string::npos) << r.err;
    EXPECT_NE(text.out.find("consistent but implausible"), std::string::npos) << text.out;
  }
}

TEST_F(FairVerify, TheHeaderMustBeTheMatchRecordThePlatformIssued) {
  struct Case {
    std::string name;
    std::function<void(json&)> change;  // to the issued record
    int status;
    std::string says;
  };
  const std::vector<Case> cases{
      {"issued", [](json&) {}, 0, "verified:"},
      {"another seed", [](json& r) { r["seed"] = r["seed"].get<std::uint64_t>() + 1; }, 1, "the seed: log"},
      {"other rules", [](json& r) { r["rules"]["mode"] = "1Card"; }, 1,
       "the rules: log {\"mode\": \"2Card\"}"},
      {"a rule more", [](json& r) { r["rules"]["speed"] = "fast"; }, 1, "the rules"},
      {"cash", [](json& r) { r["cash"] = true; }, 1, "the cash flag: log false, match record true"},
  };
  for (const Case& c : cases) {
    json record = IssuedRecord();
    c.change(record);
    const auto r =
        RunDaub({"verify", Log().string(), "--match-record", Record(c.name, record.dump()).string()});
    EXPECT_EQ(r.exitStatus, c.status) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.name << "\n" << r.out;
    EXPECT_EQ(r.err.find("not checked against a match record"), std::string::npos) << r.err;
  }
  const auto unchecked = RunDaub({"verify", Log().string()});
  EXPECT_EQ(unchecked.exitStatus, 0) << unchecked.out << unchecked.err;
  EXPECT_NE(unchecked.err.find("was not checked against a match record"), std::string::npos) << unchecked.err;
  const auto json = RunDaub({"verify", Log().string(), "--json", "--match-record",
                             Record("issued-json", IssuedRecord().dump()).string()});
  EXPECT_EQ(json::parse(json.out)["matchRecordChecked"], true) << json.out;
}

TEST_F(FairVerify, ABadMatchRecordIsABadFileAndSaysWhy) {
  struct Case {
    std::string name;
    std::string text;  // empty: no file at all
    std::string says;
  };
  const std::vector<Case> cases{
      {"missing", "", "no such file"},
      {"garbage", "{seed: 1", "not valid JSON"},
      {"list", "[1, 2]", "must be a JSON object"},
      {"no seed", R"({"rules": {"mode": "1Card"}, "cash": true})", "'seed'"},
      {"negative seed", R"({"seed": -4, "rules": {"mode": "1Card"}, "cash": true})", "'seed'"},
      {"rules a list", R"({"seed": 4, "rules": ["1Card"], "cash": true})", "'rules'"},
      {"rule a number", R"({"seed": 4, "rules": {"mode": 1}, "cash": true})", "'rules.mode'"},
      {"cash a text", R"({"seed": 4, "rules": {"mode": "1Card"}, "cash": "yes"})", "'cash'"},
      {"match id a number", R"({"seed": 4, "rules": {"Mode": "1Card"}, "matchId": 7})", "'matchId'"},
      {"nonce a list", R"({"seed": 4, "rules": {"Mode": "1Card"}, "nonce": ["a"]})", "'nonce'"},
      {"negative elapsed", R"({"seed": 4, "rules": {"Mode": "1Card"}, "elapsedSeconds": -1})",
       "'elapsedSeconds'"},
      {"elapsed a text", R"({"seed": 4, "rules": {"Mode": "1Card"}, "elapsedSeconds": "90"})",
       "'elapsedSeconds'"},
  };
  for (const Case& c : cases) {
    const auto file = c.text.empty() ? *dir_ / "no-such-record.json" : Record(c.name, c.text);
    const auto r = RunDaub({"verify", Log().string(), "--match-record", file.string()});
    EXPECT_EQ(r.exitStatus, 2) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << "\n" << r.err;
    EXPECT_TRUE(r.out.empty()) << c.name << "\n" << r.out;
  }
}

TEST_F(FairVerify, HeaderValuesNoRealMatchHasAreImplausible) {
  struct Case {
    std::string name;
    std::function<void(json&)> edit;
    std::string says;
  };
  const std::vector<Case> cases{
      {"no frames before the match", [](json& h) { h["engine"]["time"]["frameCount"] = 0; },
       "frame count is 0"},
      {"a year of start-up", [](json& h) { h["engine"]["time"]["unscaledTime"] = 3.2e7; },
       "a frame rate no device"},
      {"negative time", [](json& h) { h["engine"]["time"]["time"] = -5.0; }, "negative or endless time"},
  };
  for (const Case& c : cases) {
    const auto r = RunDaub({"verify", WithHeader(c.name, c.edit).string()});
    EXPECT_EQ(r.exitStatus, 3) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << "\n" << r.err;
  }
}

// Matches a script plays through the driver, recorded as the desktop records a player's.
class DrivenForgery : public ::testing::Test {
 protected:
  // Plays a match on seed 99 with `play` doing the taps, lets the clock run out and verifies the
  // recording.
  test::ProcessResult PlayAndVerify(const std::vector<std::string>& args,
                                    const std::function<void(test::DriveClient&)>& play) {
    const auto log = dir / "driven.jsonl";
    std::vector<std::string> all{"--record", log.string()};
    all.insert(all.end(), args.begin(), args.end());
    test::DriveClient drive(test::DriveClient::Options{all, {}, 60});
    drive.Command("until", {{"scene", "Menu"}, {"maxSeconds", 10}});
    EXPECT_EQ(
        drive.Command("beginMatch", {{"seed", 99}, {"rules", {{"mode", "1Card"}}}, {"cash", true}})["ok"],
        true);
    EXPECT_EQ(drive.Command("until", {{"ballsCalled", 2}, {"maxSeconds", 30}})["met"], true);
    play(drive);
    EXPECT_EQ(drive.Command("until", {{"scene", "Dummy"}, {"maxSeconds", 400}})["met"], true);
    EXPECT_EQ(drive.Quit(), 0);
    return RunDaub({"verify", log.string()});
  }
  static std::vector<int> CalledCells(test::DriveClient& drive) {
    const json s = drive.Command("state");
    std::vector<int> cells;
    const json& board = s["boards"][0];
    for (int i = 0; i < 25; ++i) {
      const json& number = board["numbers"][static_cast<std::size_t>(i)];
      const json& called = s["balls"]["spawnedNumbers"];
      if (i != 12 && std::find(called.begin(), called.end(), number) != called.end()) cells.push_back(i);
    }
    return cells;
  }
  test::TempDir dir;
};

TEST_F(DrivenForgery, ScriptedTapsAreConsistentButImplausible) {
  struct Case {
    std::string name;
    std::vector<std::string> args;
    std::function<void(test::DriveClient&)> play;
    std::string says;
  };
  const std::vector<Case> cases{
      {"three cells in one frame",
       {},
       [](test::DriveClient& d) {
         d.Command("until", {{"ballsCalled", 4}, {"maxSeconds", 30}});
         // Every tap before the next step lands in the same frame; some may be uncalled.
         for (int cell : {0, 1, 2, 3}) d.Command("tap", {{"path", "Board_0/Button_" + std::to_string(cell)}});
       },
       "board cells were tapped in one frame"},
      {"a drum roll on the screen",
       {},
       [](test::DriveClient& d) {
         for (int i = 0; i < 20; ++i) {
           d.Command("tapAt", {{"x", 540}, {"y", 1000}});
           d.Command("step", {{"frames", 2}});
         }
       },
       "taps came within one second"},
      {"half-second frames", {"--dt", "0.5"}, [](test::DriveClient&) {}, "real frames last"},
  };
  for (const Case& c : cases) {
    const auto r = PlayAndVerify(c.args, c.play);
    EXPECT_EQ(r.exitStatus, 3) << c.name << "\n" << r.out << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << "\n" << r.err;
  }
}

// A person's pace through the driver: each new ball's cell tapped 0.5 to 0.9 s after its call
// (varied), every fifth ball on the board let go by, no boosters, no bingo calls.
TEST_F(DrivenForgery, TapsAtAPersonsPaceVerify) {
  int reactions = 0;
  const auto r = PlayAndVerify({}, [&reactions](test::DriveClient& d) {
    const std::vector<int> framesLater{33, 48, 37, 54, 30, 43, 40, 51};  // 0.55 to 0.9 s at 60 a second
    int onBoard = 0;
    for (int called = 3;; ++called) {
      if (d.Command("until", {{"ballsCalled", called}, {"maxSeconds", 20}})["met"] != true) return;
      const json s = d.Command("state");
      if (s["match"]["gameIsFinished"] == true) return;
      const json& numbers = s["boards"][0]["numbers"];
      const auto cell = std::find(numbers.begin(), numbers.end(), s["balls"]["spawnedNumbers"].back());
      if (cell == numbers.end() || ++onBoard % 5 == 0) continue;
      d.Command("step",
                {{"frames", framesLater[static_cast<std::size_t>(reactions++) % framesLater.size()]}});
      d.Command("tap", {{"path", "Board_0/Button_" + std::to_string(cell - numbers.begin())}});
    }
  });
  EXPECT_GE(reactions, 10) << "too few daubs for the whole-match judgements";
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
}

}  // namespace
}  // namespace daub
