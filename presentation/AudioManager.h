// The music player of the persistent audio object (tagged "AudioManager", made in "Init"), and the
// two global sound flags. The object survives every scene load, so the menu music keeps running
// (muted) while the tournament platform owns the screen.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"

namespace daub {

class AudioManager : public Component {
 public:
  static AudioManager* instance;
  // Gates the number voice and the voice's effects only; computed once at wake.
  static bool globalSoundState;
  // Flipped by the music toggles; only the wake-up report reads it.
  static bool globalMusicState;

  // Track 0: start-up and menu; track 1 + k: theme k.
  std::vector<AudioClip> availableBgms;

  void PlayMusic(int clipID);
  // Applies a volume to the running track at once without storing it.
  void UpdateMusicVolume(float newVolume);
  void MuteAudio();
  void UnMuteAudio();
  void ToggleSound();
  void ToggleMusic();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  AudioSource* Source() const;
};

}  // namespace daub
