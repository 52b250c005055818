#include "presentation/SfxPlayer.h"

#include "engine/Engine.h"

namespace daub {

SfxPlayer* SfxPlayer::instance = nullptr;

void SfxPlayer::Awake() { instance = this; }

void SfxPlayer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Recording only for now: the audio helper completes playback.
void SfxPlayer::PlaySfx(int sfxID) {
  const float volume = GetEngine().Settings().GetFloat("SoundVolume", 0.0f);
  GetEngine().Events().Record({{"sound", sfxID}, {"volume", volume}});
}

void SfxPlayer::PlayTaunt(int tauntID) {
  const float volume = GetEngine().Settings().GetFloat("SoundVolume", 0.0f);
  GetEngine().Events().Record({{"taunt", tauntID}, {"volume", volume}});
}

}  // namespace daub
