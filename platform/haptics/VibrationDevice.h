// The phone's vibration motor, at its default amplitude. Whether the player allows haptics is the
// game's decision, not this layer's.
#pragma once

#include <memory>

#include "platform/ServiceSlot.h"

namespace daub {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;

  // The process's device, which the program installs (none installed is a fatal error).
  static ServiceSlot<VibrationDevice>& Slot();
  static VibrationDevice& Instance() { return Slot().Get(); }
  // Replaces it; null empties the slot.
  static void Install(std::unique_ptr<VibrationDevice> device) { Slot().Install(std::move(device)); }

  virtual void Vibrate(int milliseconds) = 0;
  // Whether this device can vibrate at all (a browser without the vibration API cannot), so
  // that no one offers the player a switch that does nothing.
  virtual bool CanVibrate() const { return true; }
};

}  // namespace daub
