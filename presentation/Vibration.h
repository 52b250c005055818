// The game's vibrations: one call with a duration at the default amplitude. Vibration keeps its
// own on/off flag, so game code needs nothing of the settings panel; the panel sets the flag
// when the player switches haptics, and a match reads the stored choice as it opens.
#pragma once

namespace daub {

class SettingsStore;

class Vibration {
 public:
  static constexpr int smallVibrationForce = 45;
  static constexpr int mediumVibrationForce = 60;
  static constexpr int HighVibrationForce = 80;
  // The stored switch; "IsHapticEnabled" is the player's choice, 1 on and 0 off.
  static constexpr const char* kStoredKey = "IsHapticEnabled";

  // Off until a stored choice is read.
  static bool isEnabled;

  static void Vibrate(int milliseconds);
  // Takes the stored choice (off when none is stored).
  static void ReadStoredChoice(const SettingsStore& prefs);
};

}  // namespace daub
