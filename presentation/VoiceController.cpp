#include "presentation/VoiceController.h"

#include "engine/Engine.h"

namespace daub {

VoiceController* VoiceController::instance = nullptr;

void VoiceController::Awake() { instance = this; }

void VoiceController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// Recording only for now: the audio helper completes playback and the sound-flag gate.
void VoiceController::PlayNumberVoice(int voiceID) {
  const int set = GetEngine().Settings().GetInt("voiceID", 0);
  GetEngine().Events().Record({{"voice", voiceID}, {"set", set != 0 ? "female" : "male"}});
}

void VoiceController::PlaySfx(int sfxID) {
  GetEngine().Events().Record(
      {{"sound", sfxID}, {"volume", GetEngine().Settings().GetFloat("SoundVolume", 1.0f)}});
}

}  // namespace daub
