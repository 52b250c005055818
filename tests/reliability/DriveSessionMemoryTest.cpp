// A long `daub drive` session stays small: a client that plays fifty whole matches and never reads
// `state` or `log` finds the driver holding only the newest log lines and events, and the driver's
// resident memory stops growing once those are full.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/Events.h"
#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

constexpr int kMatches = 50;
// By then the log and the journal are full (each match writes some 40 lines and 80 events).
constexpr int kSteadyFrom = 30;
// Far above what a match costs once full (about nothing), far below what one cost when the
// session kept everything (some 70 KB: its sound calls, events and log lines).
constexpr long kGrowthPerMatchKb = 8;
// Under the address sanitizer the driver's freed memory waits in a quarantine of up to 256 MB, so
// its resident size grows with every free: there only the held entries are checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentSizeIsTheSession = false;
#else
constexpr bool kResidentSizeIsTheSession = true;
#endif

// VmRSS of a process, in kilobytes; -1 when the system does not say.
long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      std::istringstream fields(line.substr(6));
      long kb = -1;
      fields >> kb;
      return kb;
    }
  }
  return -1;
}

json Until(test::DriveClient& driver, json condition, double maxSeconds) {
  return driver.Command("until", {{"condition", std::move(condition)}, {"maxSeconds", maxSeconds}});
}

TEST(DriveSessionMemory, FiftyWholeMatchesKeepTheSessionWithinItsBounds) {
  test::DriveClient driver;
  ASSERT_EQ(Until(driver, {{"scene", "Menu"}}, 10)["met"], true);
  long steadyKb = -1;
  for (int match = 1; match <= kMatches; ++match) {
    ASSERT_EQ(driver.Command("beginMatch", {{"seed", match}})["ok"], true) << match;
    ASSERT_EQ(Until(driver, {{"gameFinished", true}}, 200)["met"], true) << match;
    // The hand-over: the score submitted, the platform's scene back.
    ASSERT_EQ(Until(driver, {{"scene", "Dummy"}}, 30)["met"], true) << match;
    if (match == kSteadyFrom) steadyKb = ResidentKb(driver.Pid());
  }
  if (kResidentSizeIsTheSession) {
    const long endKb = ResidentKb(driver.Pid());
    ASSERT_GT(steadyKb, 0) << "no VmRSS in /proc";
    EXPECT_LE(endKb - steadyKb, kGrowthPerMatchKb * (kMatches - kSteadyFrom))
        << "resident memory grew from " << steadyKb << " KB after match " << kSteadyFrom << " to " << endKb
        << " KB after match " << kMatches;
  }

  const json log = driver.Command("log", {{"since", 0}});
  ASSERT_EQ(log["lines"].size(), Driver::kLogLinesKept) << "the newest lines, the older ones let go";
  EXPECT_GT(log["last"].get<int>(), static_cast<int>(Driver::kLogLinesKept));
  EXPECT_EQ(log["lines"].back()["n"], log["last"]);
  EXPECT_EQ(log["lines"].front()["n"].get<int>(),
            log["last"].get<int>() - static_cast<int>(Driver::kLogLinesKept) + 1);

  const json events = driver.Command("state")["events"];
  ASSERT_EQ(events.size(), EventJournal::kDefaultLimit + 1)
      << "the newest events after the count of the others";
  EXPECT_GT(events.front().value("dropped", 0), 0) << events.front().dump();
  EXPECT_EQ(events.back(), json({{"scene", "Dummy"}}));
  EXPECT_EQ(driver.Command("state")["events"], json::array()) << "a reply gives each event once";
}

}  // namespace
}  // namespace daub
