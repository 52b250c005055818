#include "platform/haptics/VibrationDevice.h"

namespace daub {

ServiceSlot<VibrationDevice>& VibrationDevice::Slot() {
  static ServiceSlot<VibrationDevice> slot("vibration device");
  return slot;
}

}  // namespace daub
