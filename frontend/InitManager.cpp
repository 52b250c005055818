#include "frontend/InitManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {

void InitManager::Awake() {
  Log::Info("<b>Init</b>");
  SettingsStore& prefs = GetEngine().Settings();
  // Only missing keys: a player's stored choices (even a music volume of 0) stay as they are.
  if (!prefs.HasKey("IsHapticEnabled")) prefs.SetInt("IsHapticEnabled", 1);
  if (!prefs.HasKey("voiceID")) prefs.SetInt("voiceID", 0);
  if (!prefs.HasKey("MusicVolume")) prefs.SetFloat("MusicVolume", 1.0f);
  if (!prefs.HasKey("SoundVolume")) prefs.SetFloat("SoundVolume", 1.0f);
}

void InitManager::Start() { StartRoutine(LoadSceneCo()); }

Routine InitManager::LoadSceneCo() {
  co_await WaitSeconds{kMenuDelaySeconds};
  GetEngine().LoadScene("Menu");
}

}  // namespace daub
