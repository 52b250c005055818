#include "drive/FrontDriveSupport.h"

#include <memory>

#include "drive/DriveRegistry.h"
#include "engine/Engine.h"
#include "frontend/SettingsPanelController.h"
#include "frontend/TutorialController.h"
#include "game/match/GameController.h"
#include "presentation/AudioManager.h"

namespace daub {

namespace {

// The tutorial on show: its page as the player reads it (1 is the first) and its button text.
nlohmann::json TutorialKeys(Engine& engine) {
  const auto* tutorial = engine.FindObjectOfType<TutorialController>();
  nlohmann::json keys{
      {"tutorialShown", tutorial != nullptr}, {"tutorialPage", nullptr}, {"tutorialButtonText", nullptr}};
  if (tutorial == nullptr) return keys;
  keys["tutorialPage"] = tutorial->tutorialSlideCounter + 1;
  if (const Text* label = tutorial->tutorialButtonlabel.Get()) keys["tutorialButtonText"] = label->Content();
  return keys;
}

// What the player hears: the two toggles as stored, and the music track as it plays.
nlohmann::json AudioSection(Engine& engine) {
  const SettingsStore& prefs = engine.Settings();
  nlohmann::json audio{{"soundOn", AudioManager::SoundOn(prefs)},
                       {"musicOn", AudioManager::MusicOn(prefs)},
                       {"musicPlaying", false},
                       {"musicMuted", nullptr}};
  const AudioManager* manager = AudioManager::instance;
  const AudioSource* source = manager != nullptr ? manager->GetComponent<AudioSource>() : nullptr;
  if (source == nullptr) return audio;
  audio["musicPlaying"] = source->IsPlaying();
  audio["musicMuted"] = source->Mute();
  return audio;
}

}  // namespace

void InstallFrontDriveSupport(DriveRegistry& registry) {
  registry.state.Add("audio", AudioSection);
  registry.state.Extend("ui", [](Engine& engine) {
    nlohmann::json keys = TutorialKeys(engine);
    keys["settingsShown"] = engine.FindObjectOfType<SettingsPanelController>() != nullptr;
    return keys;
  });
  if (!registry.hooks.makeDelegate) {
    registry.hooks.makeDelegate = [](Engine&) -> std::shared_ptr<MatchDelegate> {
      return std::make_shared<GameController>();
    };
  }
}

}  // namespace daub
