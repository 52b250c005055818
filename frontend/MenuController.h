// The main menu: stores the chosen game mode, shows the tutorial to a first-time player and hands
// the application over to the tournament platform, which owns every screen until a match begins.
#pragma once

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class MenuController : public Component {
 public:
  static constexpr float kHideButtonsSeconds = 0.4f;
  static constexpr float kLoadingSeconds = 1.5f;

  Handle<SceneObject> settingsPanel;
  Handle<SceneObject> faderPanel;
  Handle<SceneObject> loadingPanel;
  Handle<SceneObject> tutorialPanel;
  Handle<SceneObject> buttonHolder;
  Handle<Button> playButton;
  Handle<Button> playModeButton_1;
  Handle<Button> playModeButton_2;
  Handle<Animator> buttonAnimator;  // of buttonHolder, fetched at wake

  void OnClickPlayButton();
  void ClickOnGameModeButton(int modeID);
  void DisplayTutorialPanel();
  void OnClickSettingsButton();

  void Awake() override;

 private:
  Routine LoadGameDelayedCo();
  void HandOverToPlatform();
  bool isLoading_ = false;
};

}  // namespace daub
