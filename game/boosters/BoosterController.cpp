#include "game/boosters/BoosterController.h"

namespace daub {

BoosterController* BoosterController::instance = nullptr;
float BoosterController::boosterBallFillAmount = 0;
bool BoosterController::isDoubleScoreEnabled = false;
bool BoosterController::isDaubAnywhereEnabled = false;
bool BoosterController::isExtraBallEnabled = false;
bool BoosterController::isDaubNowEnabled = false;

// Minimal for now: the boosters helper completes the bar, the stack and the panels.
void BoosterController::Awake() {
  instance = this;
  boosterBallFillAmount = 0;
  isDoubleScoreEnabled = isDaubAnywhereEnabled = isExtraBallEnabled = isDaubNowEnabled = false;
}

void BoosterController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void BoosterController::FillBoosterBar(float amount) { boosterBallFillAmount += amount; }
void BoosterController::HideDaubAnywherePanel() { isDaubAnywhereEnabled = false; }
void BoosterController::HideSelectExtraBallPanel() { isExtraBallEnabled = false; }
void BoosterController::HideDaubNowPanel() { isDaubNowEnabled = false; }

}  // namespace daub
