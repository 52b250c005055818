/*
 * Keeps the settings panel, the stored settings and the live audio and haptic state in step.
 * Enabling the panel pulls stored values into the widgets; the slider, haptic and voice handlers
 * then write changes to the store, and disabling the panel saves it. During a match the same panel
 * acts as the pause screen, so closing it or ending the match sets the time scale back to 1. The
 * haptic flag and the voice index are static and so shared between panels.
 */
#include "frontend/SettingsPanelController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/match/GameManager.h"
#include "platform/haptics/VibrationDevice.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/Vibration.h"

namespace daub {

SettingsPanelController* SettingsPanelController::instance = nullptr;
// Doubles as the index into the haptic icon list, so entry 0 is shown for off and entry 1 for on.
int SettingsPanelController::isHapticFeedbackEnabled = 0;
int SettingsPanelController::voiceID = 0;

namespace {

// Gives null for an index outside the list, so a stored value with no matching entry leaves the
// icon or label as it was. The pointer is good only while the list is not modified.
const std::string* Entry(const std::vector<std::string>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void SettingsPanelController::Awake() { instance = this; }

void SettingsPanelController::OnEnable() {
  UpdateSettingPanel();
  if (SceneObject* question = endGameQuestion.Get()) question->SetActive(false);
  // The match's panel says PAUSED while it holds the clock.
  if (titleLabel && resumeButton) titleLabel->SetContent(HoldsTheClock() ? "PAUSED" : "SETTINGS");
}

// A closing panel writes what the player set at once, whatever a drag's coalescing still holds.
void SettingsPanelController::OnDisable() {
  GetEngine().Settings().Save();
  if (SceneObject* question = endGameQuestion.Get()) question->SetActive(false);
}

bool SettingsPanelController::HoldsTheClock() const {
  // A slowed clock counts only while a match exists, so without one the panel is titled SETTINGS.
  return GameManager::instance != nullptr && GetEngine().GetTime().timeScale < 1;
}

void SettingsPanelController::OnDestroy() {
  // Another panel may have taken the pointer over in its Awake; only the one it still points at
  // may clear it.
  if (instance == this) instance = nullptr;
}

void SettingsPanelController::UpdateSettingPanel() {
  const SettingsStore& prefs = GetEngine().Settings();
  // A slider keeps its place when its key is missing. Moving it here is not a player's change.
  if (musicSlider && prefs.HasKey("MusicVolume"))
    musicSlider->SetValueWithoutNotify(prefs.GetFloat("MusicVolume"));
  if (soundSlider && prefs.HasKey("SoundVolume"))
    soundSlider->SetValueWithoutNotify(prefs.GetFloat("SoundVolume"));
  // This read has to come before ShowHapticState, which picks its icon from the static loaded
  // here; voiceID is likewise read before ShowVoice.
  ReadStoredHaptics(prefs);
  ShowHapticState();
  ShowHapticSwitchIfUseful();
  voiceID = prefs.GetInt("voiceID", 0);
  ShowVoice();
}

void SettingsPanelController::ReadStoredHaptics(const SettingsStore& prefs) {
  // A missing key reads as 0, which leaves haptics off.
  isHapticFeedbackEnabled = prefs.GetInt(Vibration::kStoredKey, 0);
  Vibration::isEnabled = isHapticFeedbackEnabled != 0;
}

void SettingsPanelController::SetMusicSliderValue() {
  if (!musicSlider) return;
  const float value = musicSlider->Value();
  GetEngine().Settings().SetFloat("MusicVolume", value);
  // Music takes the new volume at once, while the sound slider's handler only stores its value.
  if (AudioManager::instance != nullptr) AudioManager::instance->UpdateMusicVolume(value);
}

void SettingsPanelController::SetSoundSliderValue() {
  if (!soundSlider) return;
  GetEngine().Settings().SetFloat("SoundVolume", soundSlider->Value());
}

void SettingsPanelController::ClickOnHapticButton() {
  SfxPlayer::Play(0);
  if (isHapticFeedbackEnabled != 0) {
    isHapticFeedbackEnabled = 0;
    Vibration::isEnabled = false;
  } else {
    isHapticFeedbackEnabled = 1;
    Vibration::isEnabled = true;
    Vibration::Vibrate(Vibration::HighVibrationForce);  // a sample of what the player switched on
  }
  ShowHapticState();
  GetEngine().Settings().SetInt(Vibration::kStoredKey, isHapticFeedbackEnabled);
}

void SettingsPanelController::ClickOnNextVoiceButton() { SwitchVoice(); }

void SettingsPanelController::ClickOnPrevVoiceButton() { SwitchVoice(); }

// With two voices both buttons go to the other one, and let the player hear it.
void SettingsPanelController::SwitchVoice() {
  SfxPlayer::Play(0);
  if (voiceID != 0) {
    voiceID = 0;
    SfxPlayer::Taunt(1);
  } else {
    voiceID = 1;
    SfxPlayer::Taunt(0);
  }
  ShowVoice();
  GetEngine().Settings().SetInt("voiceID", voiceID);
}

void SettingsPanelController::ClickOnTutorialButton() {
  SfxPlayer::Play(0);
  if (SceneObject* tutorial = tutorialPanel.Get()) tutorial->SetActive(true);
}

void SettingsPanelController::ClickOnCloseButton() {
  SfxPlayer::Play(17);
  // Ends the pause; hiding the panel alone would leave the time scale as it was.
  GetEngine().GetTime().timeScale = 1;
  Object().SetActive(false);
}

void SettingsPanelController::ClickOnResumeButton() { ClickOnCloseButton(); }

void SettingsPanelController::ClickOnEndGameButton() {
  SfxPlayer::Play(0);
  // A finger can slip onto it: a person's touch is asked first; a bot's or the driver's exact
  // tap is meant and ends the match at once, as it always has.
  SceneObject* question = endGameQuestion.Get();
  // Without a question object there is nothing to confirm with, so the match ends directly.
  if (question == nullptr || GetEngine().Input().DispatchingKind() != TapKind::Touch) {
    ClickOnConfirmEndGameButton();
    return;
  }
  question->SetActive(true);
}

void SettingsPanelController::ClickOnKeepPlayingButton() {
  SfxPlayer::Play(0);
  if (SceneObject* question = endGameQuestion.Get()) question->SetActive(false);
}

void SettingsPanelController::ClickOnConfirmEndGameButton() {
  SfxPlayer::Play(0);
  GetEngine().GetTime().timeScale = 1;
  Log::Info("Vop ClickOnEndGameButton");
  // With no match running, only the clock is reset and the panel closed.
  if (GameManager* match = GameManager::instance) {
    match->EndTheGameImmediately();
    match->remainingTime = 0;
  }
  Object().SetActive(false);
}

void SettingsPanelController::ShowHapticState() {
  if (!hapticFeedbackButton) return;
  auto* image = hapticFeedbackButton->GetComponent<Image>();
  const std::string* icon = Entry(availableHapticToggleIcons, isHapticFeedbackEnabled);
  if (image != nullptr && icon != nullptr) image->SetSprite(*icon);
}

void SettingsPanelController::ShowHapticSwitchIfUseful() {
  // A missing device counts as one that cannot vibrate: the switch and its label are hidden and
  // the rows below close the gap.
  const VibrationDevice* device = VibrationDevice::Slot().Find();
  const bool canVibrate = device != nullptr && device->CanVibrate();
  if (hapticFeedbackButton) hapticFeedbackButton->Object().SetActive(canVibrate);
  if (hapticLabel) hapticLabel->Object().SetActive(canVibrate);
  PlaceRowsUnderHapticSwitch(canVibrate);
}

void SettingsPanelController::PlaceRowsUnderHapticSwitch(bool switchShown) {
  // Positions are worked out from the stored shown ones, not the current ones, so repeated calls
  // do not add up: a shownY of -300 with a row height of 100 gives -200 while the switch is hidden
  // and -300 once it is shown.
  const float raise = switchShown ? 0 : hapticRowHeight;
  for (const RowUnderSwitch& row : rowsUnderHapticSwitch) {
    if (SceneObject* object = row.object.Get()) object->EditRect()->anchoredPosition.y = row.shownY + raise;
  }
  // Moving up by half of the lost height holds the top edge for a centred pivot: height 800 at y 0
  // with a raise of 100 becomes 700 at y 50, and the top stays at 400.
  if (SceneObject* back = backdrop.Get()) {
    // Its top stays, its bottom comes up with the last row.
    back->EditRect()->anchoredPosition.y = backdropShownY + raise / 2;
    back->EditRect()->sizeDelta.y = backdropShownHeight - raise;
  }
}

void SettingsPanelController::ShowVoice() {
  const std::string* title = Entry(availableVoiceIdTitles, voiceID);
  if (voiceIdLabelUI && title != nullptr) voiceIdLabelUI->SetContent(*title);
}

}  // namespace daub
