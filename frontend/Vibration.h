// The game's vibrations: one call with a duration at the default amplitude, silenced while the
// haptic flag of the settings panel is off.
#pragma once

namespace daub {

class Vibration {
 public:
  static constexpr int smallVibrationForce = 45;
  static constexpr int mediumVibrationForce = 60;
  static constexpr int HighVibrationForce = 80;

  static void Vibrate(int milliseconds);
};

}  // namespace daub
