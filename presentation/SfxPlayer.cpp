/*
 * Checks a clip number, then the sound switch, and plays the clip on the audio source found at
 * wake. PlaySfx and PlayTaunt differ only in the list and label they hand to PlayFrom; the static
 * Play and Taunt reach them through the instance set in Awake.
 */
#include "presentation/SfxPlayer.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"

namespace daub {

SfxPlayer* SfxPlayer::instance = nullptr;

void SfxPlayer::Awake() {
  instance = this;
  aso = GetComponent<AudioSource>();
}

void SfxPlayer::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void SfxPlayer::PlaySfx(int sfxID) { PlayFrom(availableSfx, sfxID, "sound"); }

void SfxPlayer::PlayTaunt(int tauntID) { PlayFrom(availableTaunts, tauntID, "taunt"); }

void SfxPlayer::Play(int sfxID) {
  if (instance != nullptr) instance->PlaySfx(sfxID);
}

void SfxPlayer::Taunt(int tauntID) {
  if (instance != nullptr) instance->PlayTaunt(tauntID);
}

// A bad number or a missing source is reported even with sound off, because those tests come
// first.
bool SfxPlayer::PlayFrom(const std::vector<AudioClip>& clips, int id, const char* kind) {
  if (id < 0 || static_cast<std::size_t>(id) >= clips.size()) {
    Log::Warning(std::string("<b>No ") + kind + " clip " + std::to_string(id) + "</b>");
    return false;
  }
  AudioSource* source = aso.Get();
  if (source == nullptr) {
    Log::Warning("<b>SfxPlayer has no audio source</b>");
    return false;
  }
  const SettingsStore& prefs = GetEngine().Settings();
  if (!AudioManager::SoundOn(prefs)) return false;  // Sound Off silences every effect
  // With no volume stored this is 0: the clip is still started and recorded, but silently.
  const float volume = prefs.GetFloat("SoundVolume", 0.0f);
  source->PlayOneShot(clips[static_cast<std::size_t>(id)], volume);
  GetEngine().Events().Record([&] { return nlohmann::json{{kind, id}, {"volume", volume}}; });
  return true;
}

}  // namespace daub
