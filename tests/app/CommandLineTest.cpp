#include <fstream>

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "os/OptionChecks.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using test::RunDaub;

TEST(OptionChecksTest, ScreenSizesSeedsAndFrameTimes) {
  EXPECT_EQ(OptionChecks::ParseScreen("1080x1920")->height, 1920);
  EXPECT_EQ(OptionChecks::ParseScreen("720X1280")->width, 720);
  for (const char* bad :
       {"", "1080", "x1920", "1080x", "10x1920", "1080x99999", "-5x100", "1080x1920x3", " 1x1"}) {
    EXPECT_FALSE(OptionChecks::ParseScreen(bad).has_value()) << bad;
  }
  EXPECT_EQ(OptionChecks::ParseSeed("18446744073709551615"), std::optional<std::uint64_t>(UINT64_MAX));
  for (const char* bad : {"", "-1", "12a", "18446744073709551616"})
    EXPECT_FALSE(OptionChecks::ParseSeed(bad)) << bad;
  EXPECT_FLOAT_EQ(*OptionChecks::ParseFrameTime("0.02"), 0.02f);
  // 1e-320 is above 0 as a double but 0 as the engine's float; 1e-40 is barely a float at all;
  // also what a plain strtod would take: spaces, a sign, hex and "infinity".
  for (const char* bad : {"0", "-0.1", "2", "nan", "inf", "fast", "1e-320", "1e-40", " 0.02", "0.02 ", "",
                          "+0.5", "0x0.1", "1e-400", "infinity"})
    EXPECT_FALSE(OptionChecks::ParseFrameTime(bad)) << bad;
}

TEST(OptionChecksTest, SafeAreaIsTopCommaBottomLeavingHalfTheScreen) {
  struct Case {
    const char* text;
    int top;
    int bottom;
  };
  for (const Case& c : {Case{"0,0", 0, 0}, Case{"132,102", 132, 102}, Case{"960,0", 960, 0}}) {
    const auto insets = OptionChecks::ParseSafeArea(c.text, 1920);
    ASSERT_TRUE(insets.has_value()) << c.text;
    EXPECT_EQ(insets->top, c.top) << c.text;
    EXPECT_EQ(insets->bottom, c.bottom) << c.text;
  }
  for (const char* bad : {"", "120", ",", "120,", ",80", "-1,0", "0,-1", "1.5,0", "10,10,10", "961,0",
                          "500,500", "2147483647,2147483647", " 1,2", "a,b"}) {
    EXPECT_FALSE(OptionChecks::ParseSafeArea(bad, 1920).has_value()) << bad;
  }
}

TEST(CommandLineTest, BadOptionsExitTwoWithAReasonAndWriteNothing) {
  test::TempDir dir;
  const std::string data = dir.Path().string();
  const std::vector<std::vector<std::string>> cases = {
      {"drive", "--data-dir", data, "--screen", "wide"},
      {"drive", "--data-dir", data, "--seed", "-3"},
      {"drive", "--data-dir", data, "--dt", "0"},
      {"drive", "--data-dir", data, "--safe-area", "notch"},
      {"drive", "--data-dir", data, "--safe-area", "-20,0"},
      // Half of a 640-pixel screen at most.
      {"drive", "--data-dir", data, "--screen", "360x640", "--safe-area", "300,100"},
      {"drive", "--data-dir", data, "--bogus"},
      {"drive", "--data-dir", data + "/settings-file-not-folder"},
      {"teleport"},
      {"snapshot", "--data-dir", data},  // --out is required
      {"snapshot", "--data-dir", data, "--out", data + "/no/such/folder/x.png"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--scene", "Nowhere"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--seconds", "-1"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--scene", "Game", "--rules", "3Card"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--scene", "Game", "--cash", "maybe"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--scene", "Game", "--bot", "nobody"},
      {"sim", "--data-dir", data, "--matches", "3"},
      // A lobby seed runs from 1 to 999999, and names one match.
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--match-seed", "0"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--match-seed", "1000000"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--match-seed", "-4"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--match-seed", "7x"},
      {"sim", "--data-dir", data, "--matches", "2", "--bot", "human", "--match-seed", "7"},
      {"verify", "--data-dir", data, "match.json"},
      // Empty values are mistakes, never "not given" (that would be the player's own data folder).
      {"drive", "--data-dir", ""},
      {"sim", "--data-dir", "", "--matches", "1", "--bot", "human"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--csv", ""},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--histogram", ""},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--seed", ""},
      {"play", "--data-dir", data, "--record", ""},
      {"drive", "--data-dir", data, "--record", ""},
      {"snapshot", "--data-dir", data, "--out", ""},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--seconds", "nan"},
      {"snapshot", "--data-dir", data, "--out", data + "/x.png", "--seconds", "-nan"},
      {"drive", "--data-dir", data, "--dt", "1e-320"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--worker", "18446744073709551615:1"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--worker", "1:9223372036854775807"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--worker", "9223372036854775807:9"},
      // Output goes only to a regular file or a new one, never into a device.
      {"snapshot", "--data-dir", data, "--out", "/dev/null"},
      {"sim", "--data-dir", data, "--matches", "1", "--bot", "human", "--csv", "/dev/full"},
      {"play", "--data-dir", data, "--record", "/dev/full"},
  };
  // A file where the data folder should be.
  { std::ofstream(dir / "settings-file-not-folder") << "x"; }
  for (const auto& args : cases) {
    const auto r = RunDaub(args);
    std::string joined;
    for (const auto& a : args) joined += a + " ";
    EXPECT_EQ(r.exitStatus, 2) << joined << "\n" << r.err;
    EXPECT_FALSE(r.err.empty()) << joined;
    EXPECT_TRUE(r.out.empty()) << joined << ": " << r.out;
    EXPECT_EQ(dir.EntryCount(), 1u) << joined;  // only the file made above
  }
}

TEST(CommandLineTest, ABadSafeAreaIsNamedInTheMessage) {
  test::TempDir dir;
  const auto r = RunDaub(
      {"sim", "--data-dir", dir.Path().string(), "--matches", "1", "--bot", "idle", "--safe-area", "40;40"});
  EXPECT_EQ(r.exitStatus, 2);
  EXPECT_NE(r.err.find("--safe-area"), std::string::npos) << r.err;
}

TEST(CommandLineTest, EveryCommandHasHelp) {
  for (const char* command : {"play", "drive", "sim", "verify", "snapshot"}) {
    const auto r = RunDaub({command, "--help"});
    EXPECT_EQ(r.exitStatus, 0) << command;
    EXPECT_NE(r.out.find("--data-dir"), std::string::npos) << command << ":\n" << r.out;
  }
  const auto top = RunDaub({"--help"});
  EXPECT_EQ(top.exitStatus, 0);
  EXPECT_NE(top.out.find("snapshot"), std::string::npos);
}

TEST(CommandLineTest, SnapshotWritesAPngOfTheScreenSize) {
  test::TempDir dir;
  const auto file = dir / "init.png";
  const auto r = RunDaub(
      {"snapshot", "--scene", "Init", "--seconds", "0.05", "--screen", "360x640", "--out", file.string()});
  ASSERT_EQ(r.exitStatus, 0) << r.err;
  SDL_Surface* png = IMG_Load(file.string().c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 360);
  EXPECT_EQ(png->h, 640);
  SDL_FreeSurface(png);
  EXPECT_EQ(dir.EntryCount(), 1u);  // the picture alone: no settings without --data-dir
}

// The game scene is only reached through a match the platform begins; without one the picture
// would be the menu's. A daub of a called number proves balls came and the player played.
TEST(CommandLineTest, SnapshotOfTheGamePlaysAMatchUntilThePicture) {
  test::TempDir dir;
  for (const char* rules : {"1Card", "2Card"}) {
    const auto file = dir / (std::string(rules) + ".png");
    const auto r = RunDaub({"snapshot", "--scene", "Game", "--seconds", "45", "--rules", rules, "--seed", "7",
                            "--screen", "360x640", "--out", file.string()});
    ASSERT_EQ(r.exitStatus, 0) << rules << "\n" << r.err;
    EXPECT_NE(r.err.find("Correct Pick!"), std::string::npos) << rules << ": no called number was daubed";
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << rules;
    EXPECT_EQ(png->w, 360);
    EXPECT_EQ(png->h, 640);
    SDL_FreeSurface(png);
  }
}

}  // namespace
}  // namespace daub
