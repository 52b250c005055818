#include "game/boosters/DaubAnywhereController.h"

namespace daub {

DaubAnywhereController* DaubAnywhereController::instance = nullptr;
float DaubAnywhereController::daubAnywhereDecisionTime = 0;

// Minimal for now: the boosters helper completes the panel.
void DaubAnywhereController::Awake() {
  instance = this;
  daubAnywhereDecisionTime = 0;
}

void DaubAnywhereController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DaubAnywhereController::AddDaubAnywhereDecisionTimeToTotalDecisionTime(float) {}

}  // namespace daub
