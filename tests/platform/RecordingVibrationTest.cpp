#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/haptics/RecordingVibration.h"

namespace daub {
namespace {

class Motor : public VibrationDevice {
 public:
  explicit Motor(std::vector<int>& out) : out_(out) {}
  void Vibrate(int milliseconds) override { out_.push_back(milliseconds); }

 private:
  std::vector<int>& out_;
};

TEST(RecordingVibration, RecordsJournalsAndForwards) {
  Engine engine;
  std::vector<int> motor;
  RecordingVibration vibration(std::make_unique<Motor>(motor));
  vibration.Vibrate(45);
  vibration.Vibrate(80);
  vibration.Vibrate(0);
  EXPECT_EQ(vibration.Calls(), (std::vector<int>{45, 80, 0}));
  EXPECT_EQ(motor, (std::vector<int>{45, 80})) << "a zero-length buzz is not sent to the motor";
  const std::vector<nlohmann::json> expected{{{"vibrate", 45}}, {{"vibrate", 80}}, {{"vibrate", 0}}};
  EXPECT_EQ(engine.Events().Take(), expected);
}

TEST(RecordingVibration, IsGivenOnlyOnceInstalled) {
  VibrationDevice::Install(nullptr);
  EXPECT_EQ(VibrationDevice::Slot().Find(), nullptr) << "no stand-in is made on first use";
  EXPECT_DEATH_IF_SUPPORTED(VibrationDevice::Instance(), "No vibration device is installed");
  const ServiceSlot<VibrationDevice>::Scoped installed(VibrationDevice::Slot(),
                                                       std::make_unique<RecordingVibration>());
  auto* recording = dynamic_cast<RecordingVibration*>(&VibrationDevice::Instance());
  ASSERT_NE(recording, nullptr);
  recording->Vibrate(60);  // no engine: recorded, not journaled
  EXPECT_EQ(recording->Calls(), (std::vector<int>{60}));
}

}  // namespace
}  // namespace daub
