// Start-up: fills in the player's settings that are still missing, then opens the menu.
#pragma once

#include "engine/Component.h"

namespace daub {

class InitManager : public Component {
 public:
  static constexpr float kMenuDelaySeconds = 0.1f;

  void Awake() override;
  void Start() override;

 private:
  Routine LoadSceneCo();
};

}  // namespace daub
