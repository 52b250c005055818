// The music player of the persistent audio object (tagged "AudioManager", made in "Init"), and the
// two global sound flags. The object survives every scene load, so the menu music keeps running
// (muted) while the tournament platform owns the screen.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Settings.h"

namespace daub {

class AudioManager : public Component {
 public:
  static AudioManager* instance;
  // The menu's two toggles, stored under their own keys (on when missing). Off is silent whatever
  // the slider; on plays at the slider's volume.
  static constexpr const char* kSoundToggleKey = "SoundToggleState";
  static constexpr const char* kMusicToggleKey = "MusicToggleState";
  static bool SoundOn(const SettingsStore& prefs);
  static bool MusicOn(const SettingsStore& prefs);
  // Mirrors of the stored toggles, read at wake and kept up to date by the toggles.
  static bool globalSoundState;
  static bool globalMusicState;

  // Track 0: start-up and menu; track 1 + k: theme k.
  std::vector<AudioClip> availableBgms;

  void PlayMusic(int clipID);
  // Applies a volume to the running track at once without storing it.
  void UpdateMusicVolume(float newVolume);
  void MuteAudio();
  // Lets the music be heard again, if the music toggle is on.
  void UnMuteAudio();
  // Takes the stored toggles again and applies the music one to the running track.
  void ApplyStoredToggles();
  void ToggleSound();
  void ToggleMusic();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  AudioSource* Source() const;
};

}  // namespace daub
