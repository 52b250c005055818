// daub-verify, the server's verifier, through the binary: the platform's match record against the
// log's header (match id, nonce, cash flag, rules by value, the seconds the platform waited), logs
// of another rules version, one verdict a line in --batch, and a binary without any window,
// sound or graphics library.
#include <functional>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "tests/support/BotRecording.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using nlohmann::json;
using test::ReadLines;
using test::RunDaubVerify;

class VerifyBinary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new test::TempDir;
    cashSeed_ =
        test::RecordBotMatch({.bot = "human", .rules = "1Card", .cash = false}, *dir_ / "cash-false.jsonl");
    noCashSeed_ = test::RecordBotMatch({.bot = "human", .rules = "1Card", .cash = std::nullopt, .index = 1},
                                       *dir_ / "no-cash.jsonl");
  }
  static void TearDownTestSuite() { delete dir_; }

  // A copy of a recorded log with its header changed by `edit`.
  static std::filesystem::path WithHeader(const std::string& from, const std::string& name,
                                          const std::function<void(json&)>& edit) {
    return test::WithFirstLineEdited(*dir_ / from, *dir_ / (name + ".jsonl"), edit);
  }
  static std::filesystem::path RecordFile(const std::string& name, const json& record) {
    auto file = *dir_ / (name + ".record.json");
    test::WriteText(file, record.dump());
    return file;
  }
  // The record the platform issued for the cash-false log, as the game's platforms write it.
  static json Issued() {
    return {{"seed", cashSeed_}, {"rules", {{"Mode", "1Card"}}}, {"cash", false}, {"matchId", "sim-1"}};
  }

  static test::TempDir* dir_;
  static std::uint64_t cashSeed_;
  static std::uint64_t noCashSeed_;
};
test::TempDir* VerifyBinary::dir_ = nullptr;
std::uint64_t VerifyBinary::cashSeed_ = 0;
std::uint64_t VerifyBinary::noCashSeed_ = 0;

TEST_F(VerifyBinary, TheRecordIsComparedWithTheHeaderFieldByField) {
  const auto withNonce = WithHeader("cash-false.jsonl", "nonce", [](json& h) {
    h["match"]["nonce"] = "n-1";
    h["match"]["nonceBy"] = "platform";
  });
  struct Case {
    std::string name;
    std::filesystem::path log;
    std::function<void(json&)> change;  // to the issued record
    int status;
    std::string says;  // in the text verdict
  };
  const auto cashLog = *dir_ / "cash-false.jsonl";
  const auto noCashLog = *dir_ / "no-cash.jsonl";
  const std::vector<Case> cases{
      {"issued", cashLog, [](json&) {}, 0, "verified:"},
      // The game reads only the values of the rules, in order: the key is the platform's to name.
      {"the rule's key in lower case", cashLog,
       [](json& r) {
         r["rules"] = {{"mode", "1Card"}};
       },
       0, "verified:"},
      {"another mode", cashLog,
       [](json& r) {
         r["rules"] = {{"Mode", "2Card"}};
       },
       1, "the rules: log"},
      {"a rule more", cashLog, [](json& r) { r["rules"]["Speed"] = "fast"; }, 1, "the rules: log"},
      {"no match id given", cashLog, [](json& r) { r.erase("matchId"); }, 0, "verified:"},
      {"another match id", cashLog, [](json& r) { r["matchId"] = "m-77"; }, 1,
       "the match id: log sim-1, match record m-77"},
      {"a nonce the log lacks", cashLog, [](json& r) { r["nonce"] = "n-1"; }, 1,
       "the nonce: log none, match record n-1"},
      {"the log's nonce", withNonce, [](json& r) { r["nonce"] = "n-1"; }, 0, "verified:"},
      {"another nonce", withNonce, [](json& r) { r["nonce"] = "n-2"; }, 1,
       "the nonce: log n-1, match record n-2"},
      {"no nonce given", withNonce, [](json&) {}, 0, "verified:"},
      {"cash true", cashLog, [](json& r) { r["cash"] = true; }, 1,
       "the cash flag: log false, match record true"},
      {"no cash flag for a cash-false log", cashLog, [](json& r) { r.erase("cash"); }, 1,
       "the cash flag: log false, match record none"},
      // Absent must match absent; the log's header writes an absent flag as null.
      {"no cash flag for a log without one", noCashLog,
       [](json& r) {
         r.erase("cash");
         r.erase("matchId");
         r["seed"] = noCashSeed_;
       },
       0, "verified:"},
      {"a null cash flag for a log without one", noCashLog,
       [](json& r) {
         r["cash"] = nullptr;
         r.erase("matchId");
         r["seed"] = noCashSeed_;
       },
       0, "verified:"},
      {"cash false for a log without one", noCashLog,
       [](json& r) {
         r.erase("matchId");
         r["seed"] = noCashSeed_;
       },
       1, "the cash flag: log none, match record false"},
      {"a match id that is a number", cashLog, [](json& r) { r["matchId"] = 1; }, 2, "'matchId'"},
      {"a negative elapsed time", cashLog, [](json& r) { r["elapsedSeconds"] = -0.5; }, 2,
       "'elapsedSeconds'"},
  };
  for (const Case& c : cases) {
    json record = Issued();
    c.change(record);
    const auto r = RunDaubVerify({c.log.string(), "--match-record", RecordFile(c.name, record).string()});
    EXPECT_EQ(r.exitStatus, c.status) << c.name << "\n" << r.out << r.err;
    EXPECT_NE((c.status == 2 ? r.err : r.out).find(c.says), std::string::npos) << c.name << "\n"
                                                                               << r.out << r.err;
  }
}

TEST_F(VerifyBinary, ALogThatTakesLongerThanThePlatformWaitedIsImplausible) {
  const auto log = (*dir_ / "cash-false.jsonl").string();
  const auto verify = [&](double elapsed) {
    json record = Issued();
    record["elapsedSeconds"] = elapsed;
    return RunDaubVerify({log, "--json", "--match-record", RecordFile("elapsed", record).string()});
  };
  const auto none = verify(0);
  ASSERT_EQ(none.exitStatus, 3) << none.out << none.err;
  const json verdict = json::parse(none.out);
  ASSERT_EQ(verdict["implausible"].size(), 1u) << verdict.dump();
  const std::string reason = verdict["implausible"][0];
  // The reason names both figures: the frames' seconds up to the submission, and the platform's.
  std::smatch m;
  ASSERT_TRUE(
      std::regex_search(reason, m, std::regex(R"(frames take ([0-9.]+) s from the match's first frame)")))
      << reason;
  EXPECT_NE(reason.find("0.000 s after issuing the match"), std::string::npos) << reason;
  const double played = std::stod(m[1]);
  EXPECT_GT(played, 100) << "a whole match of two minutes and more";

  struct Case {
    double elapsed;
    int status;
  };
  // A second of grace for clocks that tick at different moments, and no more.
  for (const Case& c :
       {Case{played - 1.1, 3}, Case{played - 0.9, 0}, Case{played, 0}, Case{played + 3600, 0}}) {
    const auto r = verify(c.elapsed);
    EXPECT_EQ(r.exitStatus, c.status) << c.elapsed << "\n" << r.out << r.err;
  }
}

TEST_F(VerifyBinary, ALogOfAnotherRulesVersionIsNeitherReplayedNorJudged) {
  const auto log = WithHeader("cash-false.jsonl", "rules-2", [](json& h) { h["rulesVersion"] = 2; });
  json otherSeed = Issued();
  otherSeed["seed"] = cashSeed_ + 1;
  for (const bool withRecord : {false, true}) {
    std::vector<std::string> args{log.string()};
    if (withRecord) args.insert(args.end(), {"--match-record", RecordFile("other-seed", otherSeed).string()});
    const auto text = RunDaubVerify(args);
    // Never "not verified": another build's rules are not tampering, even with a header that differs.
    EXPECT_EQ(text.exitStatus, 4) << text.out << text.err;
    EXPECT_NE(text.out.find(
                  "made by another version of the rules: the log is of rules version 2, this verifier of 1"),
              std::string::npos)
        << text.out;
    args.push_back("--json");
    const auto r = RunDaubVerify(args);
    ASSERT_EQ(r.exitStatus, 4) << r.out << r.err;
    const json verdict = json::parse(r.out);
    EXPECT_EQ(verdict["status"], "another rules version");
    EXPECT_EQ(verdict["logRulesVersion"], 2);
    EXPECT_EQ(verdict["verifierRulesVersion"], 1);
    EXPECT_TRUE(verdict["recomputedScore"].is_null()) << "it was replayed";
    EXPECT_TRUE(verdict["differences"].empty()) << verdict.dump();
  }
  // A log from before logs named their version is of the first rules.
  const auto old = WithHeader("cash-false.jsonl", "unversioned", [](json& h) { h.erase("rulesVersion"); });
  const auto r = RunDaubVerify({old.string(), "--json"});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
  EXPECT_EQ(json::parse(r.out)["logRulesVersion"], 1) << r.out;
}

TEST_F(VerifyBinary, TheVerdictNamesBothBuildsAndRulesVersions) {
  const auto log = WithHeader("cash-false.jsonl", "old-build", [](json& h) { h["build"] = "0.0.9+feed"; });
  const auto text = RunDaubVerify({log.string()});
  EXPECT_EQ(text.exitStatus, 0) << text.out << text.err;
  EXPECT_NE(text.out.find("log:      build 0.0.9+feed, rules version 1"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("verifier: build "), std::string::npos) << text.out;
  // Another build of the same rules is only worth a note.
  EXPECT_NE(text.err.find("note: recorded by build 0.0.9+feed"), std::string::npos) << text.err;
  const json verdict = json::parse(RunDaubVerify({log.string(), "--json"}).out);
  EXPECT_EQ(verdict["logBuild"], "0.0.9+feed");
  EXPECT_NE(verdict["verifierBuild"], "0.0.9+feed");
  EXPECT_EQ(verdict["verifierRulesVersion"], 1);
}

TEST_F(VerifyBinary, WithJsonEveryVerdictIsJsonBadInputToo) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::string log = (*dir_ / "cash-false.jsonl").string();
  const std::vector<Case> cases{
      {{(*dir_ / "missing.jsonl").string(), "--json"}, "no such file"},
      {{log, "--json", "--match-record", (*dir_ / "missing.json").string()}, "no such file"},
  };
  for (const Case& c : cases) {
    const auto r = RunDaubVerify(c.args);
    EXPECT_EQ(r.exitStatus, 2) << r.out << r.err;
    const json verdict = json::parse(r.out);
    EXPECT_EQ(verdict["status"], "bad input");
    EXPECT_EQ(verdict["exitStatus"], 2);
    EXPECT_NE(verdict["reason"].get<std::string>().find(c.says), std::string::npos) << r.out;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
}

TEST_F(VerifyBinary, ABatchAnswersEveryLineInOrderAndReadsOnPastBadOnes) {
  const std::string logPath = (*dir_ / "cash-false.jsonl").string();
  const std::string logText = test::ReadText(logPath);
  std::vector<std::string> tampered = ReadLines(logPath);
  json end = json::parse(tampered.back());
  end["end"]["score"] = end["end"]["score"].get<int>() + 100;
  tampered.back() = end.dump();
  std::string tamperedText;
  for (const std::string& line : tampered) tamperedText += line + "\n";
  const std::string fifo = (*dir_ / "fifo.jsonl").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string recordPath = RecordFile("batch", Issued()).string();
  const std::string rules2 =
      WithHeader("cash-false.jsonl", "batch-rules-2", [](json& h) { h["rulesVersion"] = 2; }).string();

  struct Line {
    std::string text;
    int exit;
    std::string says;  // in the reason, for a bad line
  };
  const std::vector<Line> lines{
      {json{{"id", 1}, {"logPath", logPath}, {"recordPath", recordPath}}.dump(), 0, ""},
      {json{{"id", 2}, {"log", logText}, {"record", Issued()}}.dump(), 0, ""},
      {json{{"id", 3}, {"log", logText}}.dump(), 0, ""},
      {"{\"id\": 4, \"logPath\": ", 2, "not JSON"},
      {json{{"id", 5}, {"recordPath", recordPath}}.dump(), 2, "exactly one of 'log'"},
      {json{{"id", 6}, {"log", logText}, {"logPath", logPath}}.dump(), 2, "exactly one of 'log'"},
      {json{{"id", 7}, {"logPath", (*dir_ / "missing.jsonl").string()}}.dump(), 2, "no such file"},
      {json{{"id", 8}, {"logPath", fifo}}.dump(), 2, "not a regular file"},
      {json{{"id", 9}, {"log", logText}, {"record", {{"seed", "four"}}}}.dump(), 2, "'seed'"},
      {json{{"id", 10}, {"log", "{\"daub\": \"input-log\"}"}}.dump(), 2, "the log: line 1"},
      {json{{"id", 11}, {"log", tamperedText}, {"record", Issued()}}.dump(), 1, ""},
      {json{{"id", 12}, {"logPath", rules2}}.dump(), 4, ""},
      {json{{"id", 13}, {"log", logText}, {"record", Issued()}, {"recordPath", recordPath}}.dump(), 2,
       "not both"},
      {"[1, 2]", 2, "a JSON object"},
      {json{{"id", 15},
            {"logPath", logPath},
            {"record",
             [] {
               json r = Issued();
               r["matchId"] = "m-77";
               return r;
             }()}}
           .dump(),
       1, ""},
  };
  std::string input;
  for (const Line& line : lines) input += line.text + "\n";
  const auto r = RunDaubVerify({"--batch"}, input);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  const std::vector<std::string> verdicts = [&r] {
    std::vector<std::string> out;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }();
  ASSERT_EQ(verdicts.size(), lines.size()) << r.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const json verdict = json::parse(verdicts[i]);
    const std::string what = "line " + std::to_string(i + 1) + ": " + verdicts[i].substr(0, 600);
    EXPECT_EQ(verdict["exit"], lines[i].exit) << what;
    EXPECT_EQ(verdict["exitStatus"], lines[i].exit) << what;
    // Order kept: each verdict echoes the id of its own line.
    if (json::accept(lines[i].text) && json::parse(lines[i].text).contains("id")) {
      EXPECT_EQ(verdict["id"], json::parse(lines[i].text)["id"]) << what;
    }
    if (lines[i].exit == 2) {
      EXPECT_EQ(verdict["status"], "bad input") << what;
      EXPECT_NE(verdict["reason"].get<std::string>().find(lines[i].says), std::string::npos) << what;
    }
  }
  EXPECT_EQ(json::parse(verdicts[1])["matchRecordChecked"], true);
  EXPECT_EQ(json::parse(verdicts[2])["matchRecordChecked"], false);
  EXPECT_NE(verdicts[14].find("the match id: log sim-1, match record m-77"), std::string::npos)
      << verdicts[14];
}

TEST_F(VerifyBinary, ABatchLineOverTheLimitIsRefusedAndTheBatchGoesOn) {
  const std::string logPath = (*dir_ / "cash-false.jsonl").string();
  const std::string input = json{{"log", std::string(16 * 1024 * 1024, ' ')}}.dump() + "\n" +
                            json{{"logPath", logPath}}.dump() + "\n";
  const auto r = RunDaubVerify({"--batch"}, input);
  EXPECT_EQ(r.exitStatus, 0) << r.err;
  std::istringstream out(r.out);
  std::string first;
  std::string second;
  std::getline(out, first);
  std::getline(out, second);
  ASSERT_FALSE(second.empty()) << r.out;
  EXPECT_EQ(json::parse(first)["exit"], 2);
  EXPECT_NE(first.find("longer than 16777216 bytes"), std::string::npos) << first;
  EXPECT_EQ(json::parse(second)["exit"], 0) << second;
}

TEST_F(VerifyBinary, OptionsThatDoNotGoTogetherAreRefused) {
  const std::string log = (*dir_ / "cash-false.jsonl").string();
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{},
                                             {"--batch", log},
                                             {"--batch", "--match-record", log},
                                             {log, "--match-record", ""},
                                             {"--bogus", log}}) {
    const auto r = RunDaubVerify(args, "");
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.exitStatus, 2) << joined << "\n" << r.err;
    EXPECT_FALSE(r.err.empty()) << joined;
    EXPECT_TRUE(r.out.empty()) << joined << ": " << r.out;
  }
  // `daub verify` takes the same options.
  const auto batch = test::RunDaub({"verify", "--batch"}, json{{"logPath", log}}.dump() + "\n");
  EXPECT_EQ(batch.exitStatus, 0) << batch.err;
  EXPECT_EQ(json::parse(batch.out)["exit"], 0) << batch.out;
}

// A server has no display or sound: the verifier must start where none of their libraries is.
TEST(VerifyBinaryLibraries, DaubVerifyNeedsNoWindowSoundOrGraphicsLibrary) {
  const std::regex forbidden(R"((SDL|X11|Xext|xcb|asound|pulse|GL|EGL|wayland|drm|gbm)[^ ]*\.so)");
  const auto libraries = [](const char* binary) {
    const auto r = test::RunProcess("/usr/bin/ldd", {binary});
    EXPECT_EQ(r.exitStatus, 0) << binary << ": " << r.err;
    return r.out;
  };
  const std::string verify = libraries(DAUB_VERIFY_BINARY);
  ASSERT_NE(verify.find("libc.so"), std::string::npos) << verify;
  std::smatch m;
  EXPECT_FALSE(std::regex_search(verify, m, forbidden)) << "daub-verify needs " << m.str(0) << ":\n"
                                                        << verify;
  // The same look finds them in the game itself, so it would see them in the verifier.
  const std::string game = libraries(DAUB_BINARY);
  EXPECT_TRUE(std::regex_search(game, forbidden)) << game;
}

}  // namespace
}  // namespace daub
