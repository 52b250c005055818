#include "presentation/AudioButtonStateController.h"

#include "engine/Engine.h"
#include "presentation/AudioManager.h"

namespace daub {

void AudioButtonStateController::Start() {
  currentState = GetEngine().Settings().GetInt(prefsCode, 1);
  if (SceneObject* holder = buttonImage.Get()) r = holder->GetComponent<Image>();
  ShowState();
}

void AudioButtonStateController::ChangeButtonState() {
  currentState = currentState == 0 ? 1 : 0;
  GetEngine().Settings().SetInt(prefsCode, currentState);
  ShowState();
}

// The flags follow what the button shows, so the two can never disagree.
void AudioButtonStateController::ChangeSoundState() { AudioManager::globalSoundState = currentState != 0; }

void AudioButtonStateController::ChangeMusicState() { AudioManager::globalMusicState = currentState != 0; }

void AudioButtonStateController::ShowState() {
  if (buttonImage && r && currentState >= 0 &&
      static_cast<std::size_t>(currentState) < availableStates.size()) {
    r->SetSprite(availableStates[static_cast<std::size_t>(currentState)]);
  }
  if (labelTextUI) labelTextUI->SetContent(currentState == 1 ? "On" : "Off");
}

}  // namespace daub
