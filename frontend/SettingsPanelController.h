// The settings panel: volumes, haptics, the caller's voice, the tutorial and ending a match.
// Every change is stored at once. The panel also owns the haptic flag through which every
// vibration passes; it is loaded from "IsHapticEnabled" each time a panel is enabled, so each
// scene's panel is built active and woken once before its scene hides it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Settings.h"
#include "engine/Ui.h"

namespace daub {

class SettingsPanelController : public Component {
 public:
  static SettingsPanelController* instance;
  static int isHapticFeedbackEnabled;  // 1 on, 0 off; 0 until read from the store
  static int voiceID;                  // the voice on show

  Handle<SceneObject> tutorialPanel;
  Handle<Slider> musicSlider;
  Handle<Slider> soundSlider;
  Handle<Button> hapticFeedbackButton;  // its image shows the state
  Handle<Text> voiceIdLabelUI;
  Handle<Button> voiceNextButton;
  Handle<Button> voicePrevButton;
  Handle<Button> howToPlayButton;
  Handle<Button> closeButton;
  std::vector<std::string> availableHapticToggleIcons;  // 0 off, 1 on
  std::vector<std::string> availableVoiceIdTitles;      // the names of voice 0 and voice 1

  void UpdateSettingPanel();
  // Takes the stored haptic flag, whether or not a panel is shown: a match reads it as it opens.
  static void ReadStoredHaptics(const SettingsStore& prefs);
  void SetMusicSliderValue();
  void SetSoundSliderValue();
  void ClickOnHapticButton();
  void ClickOnNextVoiceButton();
  void ClickOnPrevVoiceButton();
  void ClickOnTutorialButton();
  void ClickOnCloseButton();
  void ClickOnEndGameButton();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowHapticState();
  void ShowVoice();
  void SwitchVoice();
};

}  // namespace daub
