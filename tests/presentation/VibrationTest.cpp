#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Settings.h"
#include "platform/haptics/RecordingVibration.h"
#include "platform/haptics/VibrationDevice.h"
#include "presentation/Vibration.h"

namespace daub {
namespace {

class VibrationFlag : public ::testing::Test {
 protected:
  void SetUp() override {
    auto device = std::make_unique<RecordingVibration>();
    motor = device.get();
    VibrationDevice::Install(std::move(device));
    Vibration::isEnabled = false;
  }
  void TearDown() override {
    VibrationDevice::Install(nullptr);
    Vibration::isEnabled = false;
  }

  RecordingVibration* motor = nullptr;
};

TEST_F(VibrationFlag, OnlyAnEnabledFlagReachesTheDevice) {
  Vibration::Vibrate(Vibration::smallVibrationForce);
  EXPECT_TRUE(motor->Calls().empty());
  Vibration::isEnabled = true;
  Vibration::Vibrate(Vibration::mediumVibrationForce);
  EXPECT_EQ(motor->Calls(), (std::vector<int>{60}));
}

TEST_F(VibrationFlag, TheStoredChoiceSetsTheFlag) {
  struct Case {
    const char* what;
    bool stored;
    int value;
    bool enabled;
  };
  const Case cases[] = {{"nothing stored", false, 0, false},
                        {"stored off", true, 0, false},
                        {"stored on", true, 1, true},
                        {"any other number counts as on", true, 2, true}};
  for (const Case& c : cases) {
    SettingsStore prefs;
    if (c.stored) prefs.SetInt("IsHapticEnabled", c.value);
    Vibration::isEnabled = !c.enabled;
    Vibration::ReadStoredChoice(prefs);
    EXPECT_EQ(Vibration::isEnabled, c.enabled) << c.what;
  }
}

}  // namespace
}  // namespace daub
