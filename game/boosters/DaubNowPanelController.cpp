/*
 * Shows the chosen extra ball and gives the player a limited time to daub it. Enabling the panel
 * pauses the game and resets its state; ResolveBallData then fills in the ball and starts the
 * countdown. At time-out BoosterController adds DaubTime to the match's decision time and hides
 * the panel, which ends the pause.
 */
#include "game/boosters/DaubNowPanelController.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"

namespace daub {

DaubNowPanelController* DaubNowPanelController::instance = nullptr;
int DaubNowPanelController::ballNumber = 0;
float DaubNowPanelController::DaubTime = 0;

void DaubNowPanelController::Awake() { instance = this; }

void DaubNowPanelController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DaubNowPanelController::OnEnable() {
  GameManager::gameIsPaused = true;
  ResetPanelStatus();
}

void DaubNowPanelController::Start() { ResetPanelStatus(); }

void DaubNowPanelController::OnDisable() { GameManager::gameIsPaused = false; }

void DaubNowPanelController::ResetPanelStatus() {
  DaubTime = 0;
  remainingTimePercent = 1;
  // Raised here rather than by whoever shows the panel, so the slots count it as open once it is
  // enabled.
  BoosterController::isDaubNowEnabled = true;
}

// A number outside 1 to 75 leaves the old icon and texts in place, but the countdown still starts,
// so the panel closes in the end.
void DaubNowPanelController::ResolveBallData(int num) {
  ballNumber = num;
  if (num >= 1 && num <= 75) {
    const int column = SelectExtraBallController::GetBallIconIdFromNumber(num);
    if (Image* icon = daubNowBallIconUI.Get();
        icon != nullptr && column < static_cast<int>(availableBallIcons.size())) {
      icon->SetSprite(availableBallIcons[static_cast<std::size_t>(column)]);
    }
    if (Text* letter = daubNowBallLetterUI.Get())
      letter->SetContent(SelectExtraBallController::GetBallLetterFromNumber(num));
    if (Text* number = daubNowBallNumberUI.Get()) number->SetContent(fmt::format("{}", num));
  }
  RunTimer();
}

void DaubNowPanelController::RunTimer() { StartRoutine(RunTimerCo()); }

// Tracks two measures: t is the share of the time used and d the seconds. With a limit of 5
// seconds, 2 seconds give t = 0.4 and a circle at 0.6, while DaubTime is 2.
Routine DaubNowPanelController::RunTimerCo() {
  DaubTime = 0;
  float t = 0;
  float d = 0;
  do {
    const float dt = GetEngine().GetTime().deltaTime;
    t += dt / Config::newBallTimer;
    d += dt;
    DaubTime = d;
    remainingTimePercent = 1 - t;
    if (Image* circle = daubNowBallTimerCircleUI.Get()) circle->SetFillAmount(1 - t);
    co_await NextFrame{};
  } while (t < 1);
  // Time is up: the extra ball is lost and the ball countdowns go on.
  GameManager::pauseTimerOnTopBall = false;
  // DaubTime is left standing for HideDaubNowPanel, which adds it to the total and then clears it.
  if (BoosterController::instance != nullptr) BoosterController::instance->HideDaubNowPanel();
}

}  // namespace daub
