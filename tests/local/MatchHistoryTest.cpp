/*
 * Checks that the match history survives restarts, damage and failed writes. A restart is played
 * by constructing a second MatchHistory on the same path, so what it holds can only have come from
 * the file. Damage is played by writing the file's text directly before constructing one: readable
 * entries must be kept, the original set aside under a new name, and the next Add must leave a
 * whole file. Log lines are shared by the process and serve as evidence too, which is why the
 * fixture clears them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "local/MatchHistory.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using test::ReadText;
using test::WriteText;

namespace fs = std::filesystem;

// `entry` (one JSON object) with `key` set to the JSON text `value`.
std::string With(const std::string& entry, const std::string& key, const std::string& value) {
  // The value is parsed as well, so 4294967297 goes into the file as a number and not as a quoted
  // string. nlohmann holds integers in 64 bits, so values too wide for int arrive unchanged.
  nlohmann::json j = nlohmann::json::parse(entry);
  j[key] = nlohmann::json::parse(value);
  return j.dump();
}

// Leaves the number and the bot score alone: Add assigns the number, and a bot score comes later
// through SetBotScore.
MatchRecord Match(int score, std::uint64_t seed = 42, bool cash = false, int cards = 1) {
  MatchRecord r;
  r.matchId = "local-x";
  r.seed = seed;
  r.cash = cash;
  r.cards = cards;
  r.score = score;
  r.submission = "accepted";
  return r;
}

// One stored entry as the history writes it.
std::string ToText(const MatchRecord& r) {
  // The number is fixed at 1 here; a test that cares about it replaces it through With.
  return nlohmann::json{
      {"number", 1},    {"matchId", r.matchId}, {"seed", r.seed},   {"seedChosen", false},
      {"cash", r.cash}, {"cards", r.cards},     {"score", r.score}, {"submission", r.submission}}
      .dump();
}

// Writes that always fail, as on a full disk.
class FullDisk : public FileSystem {
 public:
  // Reports failure without touching the disk, so no partial file can appear either.
  bool WriteFileSynced(const fs::path&, const std::string&) override { return false; }
};

class MatchHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The memory log outlives a single test. Clearing it here keeps lines of an earlier test out
    // of the checks on Log::Lines.
    Log::SetMemoryLimit(1000);
    Log::ClearMemory();
  }
  test::TempDir dir_{"daub-history"};
  // Built from dir_, so it has to be declared after it.
  fs::path file_ = dir_ / MatchHistory::kFileName;
};

TEST_F(MatchHistoryTest, SurvivesARestart) {
  {
    MatchHistory history(file_);
    EXPECT_TRUE(history.Records().empty());
    history.Add(Match(1200, 7, true, 2));
    MatchRecord failed = Match(300);
    failed.submission = "failed";
    history.Add(failed);
    // A challenge's bot may answer after the match went into the history.
    EXPECT_TRUE(history.SetBotScore(1, 1500));
    // Bot scores are addressed by match number. The two matches above got 1 and 2, so 9 finds
    // nothing and the call must say so.
    EXPECT_FALSE(history.SetBotScore(9, 1));
  }
  MatchHistory again(file_);
  ASSERT_EQ(again.Records().size(), 2u);
  EXPECT_EQ(again.Records()[0].botScore, std::optional<int>(1500));
  EXPECT_EQ(again.Records()[1].botScore, std::nullopt);
  EXPECT_EQ(again.Records()[0].number, 1);
  EXPECT_EQ(again.Records()[0].seed, 7u);
  EXPECT_TRUE(again.Records()[0].cash);
  EXPECT_EQ(again.Records()[0].cards, 2);
  EXPECT_EQ(again.Records()[1].submission, "failed");
  // A refused score is not a best score.
  EXPECT_EQ(again.BestScore(), 1200);
  // Numbering goes on from the file.
  EXPECT_EQ(again.Add(Match(5)).number, 3);
}

TEST_F(MatchHistoryTest, ADamagedFileIsKeptAsideAndTheHistoryStartsFromWhatItCouldRead) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t kept;
  };
  // A valid entry numbered 4. Most cases put it next to a spoiled one to show that a bad neighbour
  // does not cost a good match.
  const std::string good =
      R"({"number":4,"matchId":"local-1","seed":9,"seedChosen":false,"cash":false,"cards":1,"score":50,)"
      R"("submission":"accepted"})";
  // Each case gives the file's text and how many entries must survive it. Cutting the last
  // character of the good entry removes its closing brace, so a bot score can be appended. Wide
  // numbers catch narrowing: 4294967297 cut to 32 bits would become 1, a valid card count. The
  // binary case passes its length because its first byte is zero, which would otherwise end the
  // string at once.
  const std::vector<Case> cases{
      {"not json", "{\"format\":1,\"matches\":[{\"number\":", 0},
      {"wrong shape", "[1,2,3]", 0},
      {"one bad entry", "{\"format\":1,\"matches\":[" + good + ",{\"number\":\"x\"}]}", 1},
      {"impossible values",
       "{\"format\":1,\"matches\":[" + good +
           ",{\"number\":5,\"matchId\":\"m\",\"seed\":1,"
           "\"seedChosen\":false,\"cash\":false,\"cards\":7,\"score\":1,\"submission\":\"ok\"}]}",
       1},
      {"bad bot score",
       "{\"format\":1,\"matches\":[" + good + "," + good.substr(0, good.size() - 1) +
           ",\"botScore\":\"x\"}]}",
       1},
      {"binary junk", std::string("\x00\xff\x13garbage", 10), 0},
      // Stored numbers out of range are damage, not numbers to count on from.
      {"number INT_MAX",
       "{\"format\":1,\"matches\":[" + good + "," + With(good, "number", "2147483647") + "]}", 1},
      {"number past a billion",
       "{\"format\":1,\"matches\":[" + good + "," + With(good, "number", "1000000001") + "]}", 1},
      {"number beyond int",
       "{\"format\":1,\"matches\":[" + good + "," + With(good, "number", "1099511627776") + "]}", 1},
      {"cards that wrap to 1",
       "{\"format\":1,\"matches\":[" + good + "," + With(good, "cards", "4294967297") + "]}", 1},
      {"score beyond int",
       "{\"format\":1,\"matches\":[" + good + "," + With(good, "score", "-1099511627776") + "]}", 1},
      {"bot score beyond int",
       "{\"format\":1,\"matches\":[" + good + "," + good.substr(0, good.size() - 1) +
           ",\"botScore\":4294967296}]}",
       1},
      {"repeated key", "{\"format\":1,\"matches\":[" + good + "],\"matches\":[]}", 0},
  };
  for (const Case& c : cases) {
    // Starts each case in an empty folder. A .damaged file left by the case before would push this
    // one to another name.
    fs::remove_all(dir_.Path());
    fs::create_directories(dir_.Path());
    WriteText(file_, c.text);
    MatchHistory history(file_);
    EXPECT_EQ(history.Records().size(), c.kept) << c.name;
    // Constructing the history is enough to set the file aside; no Add has happened yet. concat
    // appends to the file name, where the / operator would add a folder level.
    ASSERT_TRUE(fs::exists(fs::path(file_).concat(".damaged"))) << c.name;
    EXPECT_EQ(ReadText(fs::path(file_).concat(".damaged")), c.text)
        << c.name << ": the damaged file is kept as it was";
    // The next match writes a fresh, whole file that the next start reads without complaint.
    history.Add(Match(77));
    // Drops whatever the damaged load logged, so the check at the end sees only the second load.
    Log::ClearMemory();
    MatchHistory again(file_);
    EXPECT_EQ(again.Records().size(), c.kept + 1) << c.name;
    EXPECT_EQ(again.Records().back().score, 77) << c.name;
    EXPECT_TRUE(Log::Lines().empty()) << c.name;
  }
}

// A stored 41 leads to 42, and one below the bound leads to the bound. At the bound the number
// stays put, so two matches then share it, and both must still read back.
TEST_F(MatchHistoryTest, NumberingGoesOnFromTheHighestStoredNumberAndNeverWraps) {
  for (const int last : {41, MatchHistory::kMaxNumber - 1, MatchHistory::kMaxNumber}) {
    SCOPED_TRACE(last);
    nlohmann::json entry = nlohmann::json::parse(With(ToText(Match(5)), "number", std::to_string(last)));
    // In nlohmann's braces the key and value pairs make an object, while {entry} makes the
    // one-element array that matches needs.
    WriteText(file_, nlohmann::json{{"format", 1}, {"matches", {entry}}}.dump());
    MatchHistory history(file_);
    ASSERT_EQ(history.Records().size(), 1u) << "a number up to the bound is kept";
    EXPECT_EQ(history.Add(Match(6)).number, std::min(last + 1, MatchHistory::kMaxNumber));
    EXPECT_EQ(MatchHistory(file_).Records().size(), 2u) << "what it wrote reads back whole";
  }
}

TEST_F(MatchHistoryTest, AHistoryFileThatIsALinkKeepsItsMatchesButIsNeverWrittenThrough) {
  const fs::path elsewhere = dir_ / "elsewhere.json";
  { MatchHistory(elsewhere).Add(Match(12)); }
  const std::string before = ReadText(elsewhere);
  // The history path now leads to a file that belongs elsewhere. Loading may read through the
  // link, but saving must put a regular file in its place.
  fs::create_symlink(elsewhere, file_);
  {
    MatchHistory history(file_);
    ASSERT_EQ(history.Records().size(), 1u);
    history.Add(Match(13));
  }
  EXPECT_EQ(ReadText(elsewhere), before);
  // is_symlink does not follow the link, so this shows that the link itself was moved aside and
  // not a copy of its target.
  EXPECT_TRUE(fs::is_symlink(fs::path(file_).concat(".damaged")));
  EXPECT_EQ(MatchHistory(file_).Records().size(), 2u);
}

TEST_F(MatchHistoryTest, SecondDamageDoesNotOverwriteTheFirstOneKeptAside) {
  WriteText(file_, "first junk");
  { MatchHistory history(file_); }
  WriteText(file_, "second junk");
  { MatchHistory history(file_); }
  // The first name is taken, so the second file gets the suffix -2 and both texts remain.
  EXPECT_EQ(ReadText(fs::path(file_).concat(".damaged")), "first junk");
  EXPECT_EQ(ReadText(fs::path(file_).concat(".damaged-2")), "second junk");
}

TEST_F(MatchHistoryTest, AFailedWriteKeepsTheMatchInMemoryAndSaysSo) {
  // The file system is passed in, so the failure needs no real full disk.
  MatchHistory history(file_, std::make_shared<FullDisk>());
  history.Add(Match(10));
  EXPECT_EQ(history.Records().size(), 1u);
  EXPECT_FALSE(fs::exists(file_));
  bool said = false;
  for (const auto& line : Log::Lines())
    said = said || line.text.find("Could not write the match history") != std::string::npos;
  EXPECT_TRUE(said);
}

TEST_F(MatchHistoryTest, KeepsTheNewestMatchesOnly) {
  MatchHistory history(file_);
  // Scores run from 0 and numbers from 1. Five matches too many push out scores 0 to 4, so the
  // oldest one left has score 5, while the newest keeps the number kKept + 5.
  for (int i = 0; i < static_cast<int>(MatchHistory::kKept) + 5; ++i) history.Add(Match(i));
  MatchHistory again(file_);
  ASSERT_EQ(again.Records().size(), MatchHistory::kKept);
  EXPECT_EQ(again.Records().front().score, 5);
  EXPECT_EQ(again.Records().back().number, static_cast<int>(MatchHistory::kKept) + 5);
}

}  // namespace
}  // namespace daub
