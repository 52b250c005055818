// The phone's vibration motor, at its default amplitude. Whether the player allows haptics is the
// game's decision, not this layer's.
#pragma once

#include <memory>

namespace daub {

class VibrationDevice {
 public:
  virtual ~VibrationDevice() = default;

  // The process's device; a RecordingVibration until another is installed.
  static VibrationDevice& Instance();
  // Replaces it (null: back to a fresh default on the next Instance()).
  static void Install(std::unique_ptr<VibrationDevice> device);

  virtual void Vibrate(int milliseconds) = 0;
};

}  // namespace daub
