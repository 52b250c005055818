// The settings panel: volumes, haptics, the caller's voice, the tutorial and ending a match.
// It also owns the haptic flag through which every vibration passes.
#pragma once

#include "engine/Component.h"

namespace daub {

class SettingsPanelController : public Component {
 public:
  static SettingsPanelController* instance;
  static int isHapticFeedbackEnabled;  // 1 on, 0 off; loaded each time a panel is enabled
  static int voiceID;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
