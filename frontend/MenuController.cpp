#include "frontend/MenuController.h"

#include "engine/Engine.h"
#include "game/match/GameController.h"
#include "platform/tournament/TournamentPlatform.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"

namespace daub {

namespace {

void Hide(const Handle<SceneObject>& object) {
  if (SceneObject* o = object.Get()) o->SetActive(false);
}

void Show(const Handle<SceneObject>& object) {
  if (SceneObject* o = object.Get()) o->SetActive(true);
}

}  // namespace

void MenuController::Awake() {
  // Back from a match or the platform: nothing may stay slowed down or open.
  GetEngine().GetTime().timeScale = 1;
  Hide(settingsPanel);
  Hide(tutorialPanel);
  Hide(faderPanel);
  Hide(loadingPanel);
  if (SceneObject* holder = buttonHolder.Get()) buttonAnimator = holder->GetComponent<Animator>();
}

void MenuController::OnClickPlayButton() {
  SfxPlayer::Play(0);
  ClickOnGameModeButton(0);
}

void MenuController::ClickOnGameModeButton(int modeID) {
  SfxPlayer::Play(0);
  SettingsStore& prefs = GetEngine().Settings();
  if (prefs.GetInt("TutorialIsPassed", 0) == 0) {
    DisplayTutorialPanel();
    return;
  }
  // One hand-over per menu: a second tap while the buttons fade would launch the platform twice.
  if (isLoading_) return;
  isLoading_ = true;
  StartRoutine(LoadGameDelayedCo());
  // The match replaces this from its own rules; it only says a start was accepted.
  prefs.SetInt("GameMode", modeID);
  if (Button* play = playButton.Get()) play->Object().SetActive(false);
}

void MenuController::DisplayTutorialPanel() {
  SfxPlayer::Play(0);
  Show(tutorialPanel);
}

void MenuController::OnClickSettingsButton() {
  SfxPlayer::Play(16);
  Show(settingsPanel);
}

Routine MenuController::LoadGameDelayedCo() {
  if (Animator* animator = buttonAnimator.Get()) animator->Play("HideEverything");
  co_await WaitSeconds{kHideButtonsSeconds};
  Show(loadingPanel);
  co_await WaitSeconds{kLoadingSeconds};
  HandOverToPlatform();
}

void MenuController::HandOverToPlatform() {
  if (AudioManager::instance != nullptr) AudioManager::instance->MuteAudio();
  // From here the platform owns the screens; its delegate opens "Game" or "Menu" when told.
  TournamentPlatform::Instance().Launch(std::make_shared<GameController>());
}

}  // namespace daub
