// The real desktop binary in a real window (under a virtual X display), played through its
// driver: menu, tutorial, the platform's lobby, a match to its end, the results, and out.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"

namespace daub {
namespace {

using nlohmann::json;

std::filesystem::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    auto candidate = std::filesystem::path(folder) / program;
    if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

TEST(WindowSmoke, PlaysThroughMenuTutorialLobbyAndAMatchInARealWindow) {
  const auto xvfb = FindOnPath("xvfb-run");
  if (xvfb.empty())
    GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it): no window smoke test";
  test::DriveClient::Options options;
  options.args = {"--window", "--local-platform", "--screen", "540x960"};
  options.timeoutSeconds = 120;
  // A window on a virtual display; sound through SDL's silent driver. The X and D-Bus libraries
  // that SDL loads for a real window keep allocations for good, so a sanitizer build's leak check
  // is off for this one child (our own code is leak-checked by the headless tests).
  test::DriveClient driver(
      options, {xvfb.string(), "-a", "-s", "-screen 0 1280x1024x24", "env", "-u", "SDL_VIDEODRIVER",
                "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  auto cmd = [&](const std::string& c, json fields = json::object()) {
    json reply = driver.Command(c, std::move(fields));
    EXPECT_EQ(reply["ok"], true) << c << ": " << reply.dump() << "\n" << driver.Stderr();
    return reply;
  };
  auto tap = [&](const std::string& path) {
    EXPECT_EQ(cmd("tap", {{"path", path}})["hit"], path.substr(path.rfind('/') + 1));
    cmd("step", {{"frames", 3}});
  };
  auto until = [&](json condition, double seconds) {
    return cmd("until", {{"condition", std::move(condition)}, {"maxSeconds", seconds}})["met"] == true;
  };

  ASSERT_EQ(cmd("hello")["protocol"], 1);
  ASSERT_TRUE(until({{"scene", "Menu"}}, 5));
  cmd("step", {{"seconds", 1.5}});
  tap("PlayButton");
  ASSERT_EQ(cmd("state")["ui"]["tutorialShown"], true);
  for (int page = 0; page < 12 && cmd("state")["ui"]["tutorialShown"] == true; ++page) tap("TutorialButton");
  ASSERT_TRUE(until({{"scene", "PlatformLobby"}}, 5));
  cmd("step", {{"seconds", 0.5}});
  tap("TwoCardsButton");
  tap("StartMatchButton");
  ASSERT_TRUE(until({{"scene", "Game"}}, 5));
  cmd("step", {{"seconds", 1.5}});
  tap("IntoThemeStartBtn");
  ASSERT_TRUE(until({{"clockStarted", true}}, 10));
  // A few seconds of play: daub what has been called on the card in view.
  for (int i = 0; i < 6; ++i) {
    const json st = cmd("state");
    const int inView = st["match"]["activeBoardID"].get<int>();
    std::set<int> called;
    for (const auto& n : st["balls"]["spawnedNumbers"]) called.insert(n.get<int>());
    for (const auto& b : st["boards"]) {
      if (b["boardID"].get<int>() != inView) continue;
      for (std::size_t c = 0; c < 25; ++c) {
        if (called.contains(b["numbers"][c].get<int>()) && b["cells"][c]["look"] == "open") {
          cmd("tap", {{"path", "Board_" + std::to_string(inView) + "/Button_" + std::to_string(c)}});
        }
      }
    }
    cmd("step", {{"seconds", 0.5}});
  }
  cmd("screenshot", {{"out", (driver.DataDir() / "match.png").string()}});
  EXPECT_TRUE(std::filesystem::file_size(driver.DataDir() / "match.png") > 10000);
  // End it from the settings panel, then through game over to the platform's results.
  tap("SettingsButton");
  tap("EndGameButton");
  ASSERT_TRUE(until({{"gameFinished", true}}, 5));
  ASSERT_TRUE(until({{"scene", "PlatformResults"}}, 40));
  cmd("step", {{"seconds", 0.5}});
  tap("PlatformMenuButton");
  ASSERT_TRUE(until({{"scene", "Menu"}}, 5));
  EXPECT_EQ(driver.Quit(), 0) << driver.Stderr();
  EXPECT_EQ(driver.Stderr().find("cannot"), std::string::npos) << driver.Stderr();
}

}  // namespace
}  // namespace daub
