// A phone that turns mid-match (or a browser window resized) lays the match out on a new screen;
// the log says so at its frame, and the replay turns with it, or no tap after it would land
// where the player's did.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/support/BotRecording.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using nlohmann::json;

TEST(LoggedScreen, AScreenChangedMidMatchIsLoggedAndReplayedAtItsFrame) {
  test::TempDir dir;
  const auto log = dir / "turned.jsonl";
  test::RecordBotMatch({.bot = "human",
                        .rules = "1Card",
                        .cash = true,
                        .resizeAfterFrame = 1500,
                        .resizeTo = Screen(1920, 1080, "Desktop")},
                       log);
  std::vector<std::string> lines = test::ReadLines(log);
  std::vector<std::string> unturned;
  int screenLines = 0;
  for (const std::string& line : lines) {
    const json j = json::parse(line);
    if (!j.contains("screen") || j.contains("daub")) {
      unturned.push_back(line);
      continue;
    }
    ++screenLines;
    EXPECT_EQ(j["frame"], 1500) << line;
    EXPECT_EQ(j["screen"]["width"], 1920) << line;
    EXPECT_EQ(j["screen"]["height"], 1080) << line;
  }
  ASSERT_EQ(screenLines, 1);

  const auto turned = test::RunDaub({"verify", log.string()});
  EXPECT_EQ(turned.exitStatus, 0) << turned.out << turned.err;

  // Without the line the replay stays on the old screen, and the taps after it land elsewhere.
  const auto without = dir / "unturned.jsonl";
  test::WriteLines(without, unturned);
  const auto r = test::RunDaub({"verify", without.string()});
  EXPECT_EQ(r.exitStatus, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("tap "), std::string::npos) << r.out;
}

}  // namespace
}  // namespace daub
