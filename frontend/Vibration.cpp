#include "frontend/Vibration.h"

#include "frontend/SettingsPanelController.h"
#include "platform/haptics/VibrationDevice.h"

namespace daub {

void Vibration::Vibrate(int milliseconds) {
  if (SettingsPanelController::isHapticFeedbackEnabled == 0) return;
  VibrationDevice::Instance().Vibrate(milliseconds);
}

}  // namespace daub
