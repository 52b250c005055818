/*
 * Pauses the game while the Daub Anywhere panel is enabled and counts down its time. The countdown
 * keeps the seconds spent in a shared static; at time-out it credits the full time, releases the
 * ball countdowns and has BoosterController hide the panel, which ends the pause through
 * OnDisable.
 */
#include "game/boosters/DaubAnywhereController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"

namespace daub {

DaubAnywhereController* DaubAnywhereController::instance = nullptr;
float DaubAnywhereController::daubAnywhereDecisionTime = 0;

void DaubAnywhereController::Awake() {
  instance = this;
  daubAnywhereDecisionTime = 0;
}

void DaubAnywhereController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void DaubAnywhereController::OnEnable() { GameManager::gameIsPaused = true; }

void DaubAnywhereController::OnDisable() { GameManager::gameIsPaused = false; }

void DaubAnywhereController::RunDaubAnywhereTimer() { StartRoutine(RunDaubAnywhereTimerCo()); }

Routine DaubAnywhereController::RunDaubAnywhereTimerCo() {
  daubAnywhereDecisionTime = 0;
  float t = 0;
  while (t < Config::boosterDaubAnywhereTimer) {
    t += GetEngine().GetTime().deltaTime;
    daubAnywhereDecisionTime = t;
    if (Text* text = timerUI.Get()) {
      // Truncated to whole seconds: with 10 seconds allowed, 0.4 spent leaves 9.6 and shows 9.
      text->SetContent(fmt::format("{}", static_cast<int>(std::trunc(Config::boosterDaubAnywhereTimer - t))));
    }
    co_await NextFrame{};
  }
  HideDaubAnywherePanel();
}

void DaubAnywhereController::HideDaubAnywherePanel() {
  // Adds the configured time, not t, which can overshoot it by part of a frame.
  GameManager::totalDecisionTime += Config::boosterDaubAnywhereTimer;
  daubAnywhereDecisionTime = 0;
  GameManager::pauseTimerOnTopBall = false;
  if (BoosterController::instance != nullptr) BoosterController::instance->HideDaubAnywherePanel();
}

void DaubAnywhereController::AddDaubAnywhereDecisionTimeToTotalDecisionTime(float amount) {
  // With 3.5 seconds spent, -1 adds 3.5, while 2 adds exactly 2.
  GameManager::totalDecisionTime += amount == -1 ? daubAnywhereDecisionTime : amount;
}

}  // namespace daub
