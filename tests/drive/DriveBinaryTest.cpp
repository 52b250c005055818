#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

// The real binary through its pipes, as an outside tool sees it.
TEST(DriveBinaryTest, ServesRequestsInOrderSurvivesBadLinesAndQuits) {
  test::DriveClient::Options options;
  options.args = {"--seed", "5", "--screen", "540x960"};
  test::DriveClient driver(options);
  json r = driver.Command("hello", {{"id", "h"}});
  EXPECT_EQ(r["ok"], true);
  EXPECT_EQ(r["protocol"], 1);
  EXPECT_EQ(r["id"], "h");

  r = driver.SendLine("{ broken");
  EXPECT_EQ(r["ok"], false);
  EXPECT_EQ(r["error"]["type"], "badRequest");

  r = driver.Command("step", {{"frames", 2}});
  EXPECT_EQ(r["frame"], 2);
  EXPECT_EQ(r["scene"], "Init");

  r = driver.Command("state");
  EXPECT_EQ(r["frame"], 2);
  EXPECT_TRUE(r["events"].is_array());

  r = driver.Command("log");
  EXPECT_TRUE(r["lines"].is_array());

  EXPECT_EQ(driver.Quit(), 0);
  // Logs went to standard error, never into the replies.
  EXPECT_FALSE(driver.Running());
}

TEST(DriveBinaryTest, EndOfInputEndsTheDriverCleanly) {
  test::DriveClient driver;
  EXPECT_EQ(driver.Command("hello")["ok"], true);
  EXPECT_EQ(driver.CloseAndWait(), 0);
}

// The binary under attack: hostile lines get replies and the driver lives on.
TEST(DriveBinaryTest, DeepOrEndlessLinesGetABadRequestAndTheDriverLivesOn) {
  test::DriveClient driver;
  for (const std::string& line :
       {R"({"cmd":"hello","id":)" + std::string(100000, '[') + "}", std::string(3 * 1024 * 1024, ' '),
        std::string(R"({"cmd":"hello","cmd":"quit"})")}) {
    const json r = driver.SendLine(line);
    EXPECT_EQ(r["error"]["type"], "badRequest") << r.dump();
  }
  EXPECT_EQ(driver.Command("hello")["ok"], true);
  EXPECT_EQ(driver.Quit(), 0);
}

// A disk that fills up under a recording: the run says so and fails, and no half log is left.
TEST(DriveBinaryTest, ARecordThatCannotBeWrittenFailsTheRun) {
  test::TempDir dir;
  const auto log = dir / "match.jsonl";
  std::string requests =
      "{\"cmd\":\"until\",\"scene\":\"Menu\",\"maxSeconds\":10}\n"
      "{\"cmd\":\"beginMatch\",\"seed\":3}\n";
  // Taps make the log outgrow the space left after its first line.
  for (int i = 0; i < 40; ++i) requests += "{\"cmd\":\"tapAt\",\"x\":10,\"y\":10}\n{\"cmd\":\"step\"}\n";
  requests += "{\"cmd\":\"quit\"}\n";
  // Files of at most 1 kB, and the signal for a write past that ignored: writes fail as on a full disk.
  const std::string script = std::string("ulimit -f 1; trap '' XFSZ; exec ") + DAUB_BINARY +
                             " drive --data-dir " + (dir / "data").string() + " --record " + log.string();
  const auto r = test::RunProcess("/bin/bash", {"-c", script}, requests);
  EXPECT_EQ(r.exitStatus, 1) << r.err;
  EXPECT_NE(r.err.find("not recorded"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(log)) << "a cut-off log is not left behind";
}

}  // namespace
}  // namespace daub
