/*
 * Plays a clip by index, from the male or female set for numbers and from its own list for
 * effects. Both methods test the sound switch first, look the clip up, play it at the stored
 * volume and record an event. Switch, voice set and volume are read at each call, so a changed
 * setting counts from the next clip.
 */
#include "presentation/VoiceController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"

namespace daub {

VoiceController* VoiceController::instance = nullptr;

namespace {
const AudioClip* ClipAt(const std::vector<AudioClip>& clips, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= clips.size()) return nullptr;
  return &clips[static_cast<std::size_t>(index)];
}
}  // namespace

void VoiceController::Awake() {
  instance = this;
  aso = GetComponent<AudioSource>();
}

void VoiceController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void VoiceController::PlayNumberVoice(int voiceID) {
  Engine& engine = GetEngine();
  if (!AudioManager::SoundOn(engine.Settings())) return;
  const bool female = engine.Settings().GetInt("voiceID", 0) != 0;
  const AudioClip* clip = ClipAt(female ? availableFemaleVoice : availableMaleVoice, voiceID);
  // Reached only with sound on, so a missing clip or audio source goes unreported while sound is
  // off.
  if (clip == nullptr || aso.IsEmpty()) {
    Log::Warning("<b>No voice clip " + std::to_string(voiceID) + "</b>");
    return;
  }
  aso->PlayOneShot(*clip, engine.Settings().GetFloat("SoundVolume", 1.0f));
  engine.Events().Record([&] {
    return nlohmann::json{{"voice", voiceID}, {"set", female ? "female" : "male"}};
  });
}

void VoiceController::PlaySfx(int sfxID) {
  if (!AudioManager::SoundOn(GetEngine().Settings())) return;
  const AudioClip* clip = ClipAt(availableSfx, sfxID);
  if (clip == nullptr || aso.IsEmpty()) {
    Log::Warning("<b>No voice effect " + std::to_string(sfxID) + "</b>");
    return;
  }
  const float volume = GetEngine().Settings().GetFloat("SoundVolume", 1.0f);
  aso->PlayOneShot(*clip, volume);
  GetEngine().Events().Record([&] { return nlohmann::json{{"sound", sfxID}, {"volume", volume}}; });
}

}  // namespace daub
