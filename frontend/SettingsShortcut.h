// Escape on a keyboard opens the settings panel, or closes it when it is open. It presses the
// panel's own buttons only where a finger could: with input on, the button shown, tappable and
// not covered by anything at its centre.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class SettingsShortcut : public Component {
 public:
  static constexpr const char* kKey = "Escape";

  Handle<Button> openButton;   // the scene's settings button
  Handle<Button> closeButton;  // the panel's close button
  Handle<SceneObject> panel;

  void Update() override;

 private:
  bool Press(Button* button);
};

}  // namespace daub
