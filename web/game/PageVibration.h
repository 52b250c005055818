// The phone's vibration motor as the page reaches it: the browser's navigator.vibrate, where the
// browser has one. Whether the player allows haptics is the game's decision (Vibration).
#pragma once

#include "platform/haptics/VibrationDevice.h"

namespace daub {

class PageVibration : public VibrationDevice {
 public:
  void Vibrate(int milliseconds) override;
  bool CanVibrate() const override;
};

}  // namespace daub
