#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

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

}  // namespace
}  // namespace daub
