#include "frontend/SettingsPanelController.h"

namespace daub {

SettingsPanelController* SettingsPanelController::instance = nullptr;
int SettingsPanelController::isHapticFeedbackEnabled = 0;
int SettingsPanelController::voiceID = 0;

// Minimal for now: the front-end helper completes the panel.
void SettingsPanelController::Awake() { instance = this; }

void SettingsPanelController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace daub
