// A two-state (On / Off) toggle button that keeps its state under its own stored-settings key.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class AudioButtonStateController : public Component {
 public:
  std::vector<std::string> availableStates;  // 0 Off, 1 On
  Handle<SceneObject> buttonImage;           // may be empty
  Handle<Image> r;                           // its image, fetched on the first frame
  Handle<Text> labelTextUI;                  // may be empty
  int currentState = 1;
  std::string prefsCode;

  void ChangeButtonState();
  void ChangeSoundState();
  void ChangeMusicState();

  void Start() override;

 private:
  void ShowState();
};

}  // namespace daub
