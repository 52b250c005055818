// The settings panel: volumes, haptics, the caller's voice, the tutorial and ending a match. Over
// a match it holds the clock and says so: PAUSED, with RESUME; ending the match is asked twice.
// Every change is stored at once. The panel's haptic flag is loaded from "IsHapticEnabled" each
// time a panel is enabled (so each scene's panel is built active and woken once before its scene
// hides it) and passed on to Vibration, which every vibration goes through. Where the device
// cannot vibrate (a browser without the vibration API) the panel shows no Vibration switch.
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
  Handle<Text> hapticLabel;             // shown and hidden with the button
  // Without the switch the rows under it move up by its row, and the backdrop ends that much higher.
  struct RowUnderSwitch {
    Handle<SceneObject> object;
    float shownY = 0;  // its place with the switch shown
  };
  std::vector<RowUnderSwitch> rowsUnderHapticSwitch;
  float hapticRowHeight = 0;
  Handle<SceneObject> backdrop;
  float backdropShownY = 0;
  float backdropShownHeight = 0;
  Handle<Text> voiceIdLabelUI;
  Handle<Button> voiceNextButton;
  Handle<Button> voicePrevButton;
  Handle<Button> howToPlayButton;
  Handle<Button> closeButton;
  Handle<Text> titleLabel;                              // says PAUSED while the panel holds the match's clock
  Handle<Button> resumeButton;                          // in a match: closes the panel
  Handle<SceneObject> endGameQuestion;                  // asks before a match is ended
  std::vector<std::string> availableHapticToggleIcons;  // 0 off, 1 on
  std::vector<std::string> availableVoiceIdTitles;      // the names of voice 0 and voice 1

  void UpdateSettingPanel();
  static void ReadStoredHaptics(const SettingsStore& prefs);
  void SetMusicSliderValue();
  void SetSoundSliderValue();
  void ClickOnHapticButton();
  void ClickOnNextVoiceButton();
  void ClickOnPrevVoiceButton();
  void ClickOnTutorialButton();
  void ClickOnCloseButton();
  // Asks first; the match ends only on ClickOnConfirmEndGameButton.
  void ClickOnEndGameButton();
  void ClickOnConfirmEndGameButton();
  void ClickOnKeepPlayingButton();
  void ClickOnResumeButton();
  // The match's clock stands still while the panel is open over it.
  bool HoldsTheClock() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ShowHapticState();
  void ShowHapticSwitchIfUseful();
  void PlaceRowsUnderHapticSwitch(bool switchShown);
  void ShowVoice();
  void SwitchVoice();
};

}  // namespace daub
