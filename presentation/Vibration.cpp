/*
 * Drops each request while a static flag is off and otherwise passes it to the device; any nonzero
 * stored integer sets the flag.
 */
#include "presentation/Vibration.h"

#include "engine/Settings.h"
#include "platform/haptics/VibrationDevice.h"

namespace daub {

bool Vibration::isEnabled = false;

void Vibration::Vibrate(int milliseconds) {
  if (!isEnabled) return;
  VibrationDevice::Instance().Vibrate(milliseconds);
}

void Vibration::ReadStoredChoice(const SettingsStore& prefs) { isEnabled = prefs.GetInt(kStoredKey, 0) != 0; }

}  // namespace daub
