// A slider dragged in the real game through the driver's binary, then the process killed without
// warning: whatever the game showed as stored after the release is there on the next start.
#include <gtest/gtest.h>

#include "tests/support/DriveClient.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

using nlohmann::json;

// Opens the settings panel and drags the music slider frame by frame to `last`.
void DragMusicSlider(test::DriveClient& driver, double last) {
  ASSERT_EQ(driver.Command("until", {{"scene", "Menu"}, {"maxSeconds", 5}})["met"], true);
  driver.Command("step");
  ASSERT_EQ(driver.Command("tap", {{"path", "SettingsButton"}})["ok"], true);
  driver.Command("step");
  constexpr int kFrames = 60;
  for (int i = 1; i <= kFrames; ++i) {
    const json r = driver.Command("slide", {{"path", "MusicSlider"}, {"value", last * i / kFrames}});
    ASSERT_EQ(r["ok"], true) << r.dump();
    driver.Command("step");
  }
}

double StoredMusicVolume(const test::TempDir& data) {
  test::DriveClient::Options options;
  options.dataDir = data.Path();
  test::DriveClient next(options);
  const json settings = next.Command("settings")["settings"];
  next.Quit();
  return settings.value("MusicVolume", -1.0);
}

TEST(SettingsDragEndToEnd, AValueStoredAfterTheReleaseSurvivesAKillRightAfterIt) {
  struct Case {
    const char* name;
    bool askSettings;  // read the settings back (which shows them as stored) instead of a frame
  };
  for (const Case& c : {Case{"one frame after the release", false}, Case{"shown by the driver", true}}) {
    SCOPED_TRACE(c.name);
    test::TempDir data;
    test::DriveClient::Options options;
    options.dataDir = data.Path();
    test::DriveClient driver(options);
    DragMusicSlider(driver, 0.3);
    if (c.askSettings) {
      const json r = driver.Command("settings");
      EXPECT_EQ(r["saved"], true);
      EXPECT_NEAR(r["settings"]["MusicVolume"].get<double>(), 0.3, 1e-6);
    } else {
      driver.Command("step");  // the finger is up: a frame without a change
    }
    driver.Kill();
    EXPECT_NEAR(StoredMusicVolume(data), 0.3, 1e-6);
  }
}

TEST(SettingsDragEndToEnd, ClosingThePanelStoresTheValueAtOnce) {
  test::TempDir data;
  test::DriveClient::Options options;
  options.dataDir = data.Path();
  test::DriveClient driver(options);
  DragMusicSlider(driver, 0.7);
  // The last value of the drag and the close come in one frame's gap: no frame between them.
  ASSERT_EQ(driver.Command("slide", {{"path", "MusicSlider"}, {"value", 0.65}})["ok"], true);
  ASSERT_EQ(driver.Command("tap", {{"path", "CloseButton"}})["ok"], true);
  driver.Kill();
  EXPECT_NEAR(StoredMusicVolume(data), 0.65, 1e-6);
}

}  // namespace
}  // namespace daub
