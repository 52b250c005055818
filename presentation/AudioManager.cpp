#include "presentation/AudioManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {

AudioManager* AudioManager::instance = nullptr;
bool AudioManager::globalSoundState = false;
bool AudioManager::globalMusicState = false;

namespace {
const char* TrueFalse(bool v) { return v ? "True" : "False"; }
}  // namespace

void AudioManager::Awake() {
  // Start-up runs once per process; a second audio object (an "Init" opened again) would only
  // play the music twice.
  if (instance != nullptr && instance != this) {
    Log::Warning("A second audio object woke; keeping the first");
    GetEngine().Destroy(Object());
    return;
  }
  GetEngine().MarkPersistent(Object());
  instance = this;
  SettingsStore& prefs = GetEngine().Settings();
  if (!prefs.HasKey("Inited")) {
    Log::Info("Game is Inited!");
    prefs.SetInt("Inited", 1);
    prefs.SetFloat("SoundVolume", 1.0f);
    prefs.SetFloat("MusicVolume", 1.0f);
  }
  globalSoundState = SoundOn(prefs);
  globalMusicState = MusicOn(prefs);
  Log::Info("AudioManager Reporting:");
  Log::Info(std::string("globalSoundState: ") + TrueFalse(globalSoundState));
  Log::Info(std::string("globalMusicState: ") + TrueFalse(globalMusicState));
}

void AudioManager::Start() { PlayMusic(0); }

void AudioManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

AudioSource* AudioManager::Source() const { return GetComponent<AudioSource>(); }

void AudioManager::PlayMusic(int clipID) {
  AudioSource* source = Source();
  if (source == nullptr) {
    Log::Warning("<b>AudioManager has no audio source</b>");
    return;
  }
  if (clipID < 0 || static_cast<std::size_t>(clipID) >= availableBgms.size()) {
    Log::Warning("<b>No music track " + std::to_string(clipID) + "</b>");
    return;
  }
  source->clip = availableBgms[static_cast<std::size_t>(clipID)];
  source->volume = GetEngine().Settings().GetFloat("MusicVolume", 0.0f);
  source->loop = true;
  source->SetMute(!MusicOn(GetEngine().Settings()));
  source->Play();
  GetEngine().Events().Record([&] { return nlohmann::json{{"music", clipID}}; });
}

void AudioManager::UpdateMusicVolume(float newVolume) {
  if (AudioSource* source = Source()) source->SetVolume(newVolume);
}

void AudioManager::MuteAudio() {
  if (AudioSource* source = Source()) source->SetMute(true);
}

void AudioManager::UnMuteAudio() {
  if (AudioSource* source = Source()) source->SetMute(!MusicOn(GetEngine().Settings()));
}

void AudioManager::ApplyStoredToggles() {
  const SettingsStore& prefs = GetEngine().Settings();
  globalSoundState = SoundOn(prefs);
  globalMusicState = MusicOn(prefs);
  UnMuteAudio();
}

bool AudioManager::SoundOn(const SettingsStore& prefs) { return prefs.GetInt(kSoundToggleKey, 1) != 0; }

bool AudioManager::MusicOn(const SettingsStore& prefs) { return prefs.GetInt(kMusicToggleKey, 1) != 0; }

void AudioManager::ToggleSound() { globalSoundState = !globalSoundState; }

void AudioManager::ToggleMusic() { globalMusicState = !globalMusicState; }

}  // namespace daub
