// Scores made with the development keys: the keys work only in development mode, and a match in
// which they were pressed never verifies, even though it replays faithfully. (The tournament
// build's own checks, which need that build, are in scripts/check-tournament.)
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// Records a driven match, ended early from the settings panel after `keys` were pressed.
std::string RecordMatch(const test::TempDir& dir, const std::vector<std::string>& args,
                        const std::vector<std::string>& keys) {
  std::string log = (dir / "match.jsonl").string();
  std::vector<std::string> all{"--record", log};
  all.insert(all.end(), args.begin(), args.end());
  test::DriveClient drive(test::DriveClient::Options{all, {}, 60});
  drive.Command("step", {{"seconds", 1}});
  EXPECT_EQ(drive.Command("beginMatch", {{"seed", 4}, {"rules", {{"mode", "1Card"}}}, {"cash", true}})["ok"],
            true);
  EXPECT_EQ(drive.Command("until", {{"clockStarted", true}, {"maxSeconds", 30}})["met"], true);
  for (const std::string& key : keys) {
    drive.Command("key", {{"key", key}});
    drive.Command("step", {{"frames", 2}});
  }
  drive.Command("tap", {{"path", "SettingsButton"}});
  drive.Command("tap", {{"path", "EndGameButton"}});
  EXPECT_EQ(drive.Command("until", {{"scene", "Dummy"}, {"maxSeconds", 60}})["met"], true);
  EXPECT_EQ(drive.Quit(), 0);
  return log;
}

TEST(ScoreSecurity, AMatchPlayedWithDevelopmentKeysNeverVerifies) {
  test::TempDir dir;
  const std::string log = RecordMatch(dir, {"--dev"}, {"F", "F", "F"});
  const auto r = test::RunDaub({"verify", log});
  EXPECT_EQ(r.exitStatus, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("NOT verified"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("development keys were pressed 3 times"), std::string::npos) << r.out;
}

TEST(ScoreSecurity, DevelopmentModeWithoutTheKeysStillVerifies) {
  test::TempDir dir;
  const auto r = test::RunDaub({"verify", RecordMatch(dir, {"--dev"}, {})});
  EXPECT_EQ(r.exitStatus, 0) << r.out << r.err;
}

TEST(ScoreSecurity, KeysOutsideDevelopmentModeAreRefusedAndChangeNothing) {
  test::TempDir dir;
  test::DriveClient drive(test::DriveClient::Options{{}, {}, 60});
  const auto reply = drive.Command("key", {{"key", "F"}});
  EXPECT_EQ(reply["ok"], false);
  EXPECT_EQ(reply["error"]["type"], "unavailable");
  EXPECT_EQ(drive.Quit(), 0);
}

}  // namespace
}  // namespace daub
