#include "game/boosters/DaubNowPanelController.h"

namespace daub {

DaubNowPanelController* DaubNowPanelController::instance = nullptr;
int DaubNowPanelController::ballNumber = 0;
float DaubNowPanelController::DaubTime = 0;

// Minimal for now: the boosters helper completes the panel.
void DaubNowPanelController::Awake() { instance = this; }

void DaubNowPanelController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace daub
