#include "platform/haptics/VibrationDevice.h"

#include "platform/haptics/RecordingVibration.h"

namespace daub {
namespace {

std::unique_ptr<VibrationDevice>& Installed() {
  static std::unique_ptr<VibrationDevice> device;
  return device;
}

}  // namespace

VibrationDevice& VibrationDevice::Instance() {
  auto& device = Installed();
  if (!device) device = std::make_unique<RecordingVibration>();
  return *device;
}

void VibrationDevice::Install(std::unique_ptr<VibrationDevice> device) { Installed() = std::move(device); }

}  // namespace daub
