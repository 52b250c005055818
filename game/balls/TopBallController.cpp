#include "game/balls/TopBallController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"

namespace daub {

const char* TopBallController::LetterOf(int n) {
  static const char* letters[] = {"B", "I", "N", "G", "O"};
  const int column = ColumnOf(n);
  return column < 0 ? "" : letters[column];
}

int TopBallController::ColumnOf(int n) {
  if (n < 1 || n > 75) return -1;
  return (n - 1) / 15;
}

void TopBallController::Awake() { remainingTimePercent = 1; }

void TopBallController::Start() {
  if (ballTimer) ballTimer->SetEnabled(false);
  if (number == 0) {
    number = 1;
    Log::Info("Test number used on a top-ball!");
  }
  PopulateAvailablePositions();
  ResolveBallData();
  RunTimer();
}

void TopBallController::PopulateAvailablePositions() {
  const BingoNumberGenerator* generator = BingoNumberGenerator::instance;
  if (generator == nullptr || !availablePositions.empty()) return;  // taken once
  // Every ball takes the slots when it starts: room for all of them at once.
  availablePositions.reserve(availablePositions.size() + kSlotCount);
  for (int i = 0; i < kSlotCount && i < static_cast<int>(generator->availableTopBallPositions.size()); ++i) {
    availablePositions.push_back(generator->availableTopBallPositions[static_cast<std::size_t>(i)]);
  }
}

void TopBallController::ResolveBallData() {
  const int column = ColumnOf(number);
  if (column >= 0) {
    if (ballImage && column < static_cast<int>(availableImages.size())) {
      ballImage->SetSprite(availableImages[static_cast<std::size_t>(column)]);
    }
    if (ballLetter) ballLetter->SetContent(LetterOf(number));
    if (ballNumber) ballNumber->SetContent(std::to_string(number));
  }
  positionIndex = 0;
  PlaceInSlot(0);
  Object().EditRect()->anchoredPosition.z = 0;
  Object().EditRect()->localScale = Vec3{1, 1, 1} * Config::newestBallScaleIncrease;
  Object().SetName(std::string("TopBall-") + LetterOf(number) + "-" + std::to_string(number));
  if (ballTimer) ballTimer->SetEnabled(true);
}

void TopBallController::PlaceInSlot(int slot) {
  if (slot < 0 || slot >= static_cast<int>(availablePositions.size())) return;
  SceneObject* target = availablePositions[static_cast<std::size_t>(slot)].Get();
  if (target == nullptr) return;
  Object().SetParent(target);
  UiLayout::AlignTopLeft(Object());
}

void TopBallController::RunTimer() { StartRoutine(RunTimerCo()); }

Routine TopBallController::RunTimerCo() {
  const Time& time = GetEngine().GetTime();
  float t = 0;
  while (true) {
    if (t >= 1) {
      BingoNumberGenerator::timerOnLastBallIsEnabled = false;
      if (BingoNumberGenerator::instance != nullptr) BingoNumberGenerator::instance->SpawnTopBall();
      co_return;
    }
    if (!GameManager::pauseTimerOnTopBall) t += 2 * time.deltaTime / Config::newBallTimer;
    remainingTimePercent = 1 - t;
    if (Image* ring = ballTimer.Get()) ring->SetFillAmount(remainingTimePercent);
    co_await NextFrame{};
  }
}

void TopBallController::UpdatePosition() {
  ++positionIndex;
  WakeUp();  // Update sees whether the ball has left the row
  Object().EditRect()->localScale = {1, 1, 1};
  if (positionIndex >= kSlotCount) return;
  const auto slotX = [this](int i) -> float {
    if (i < 0 || i >= static_cast<int>(availablePositions.size()) ||
        !availablePositions[static_cast<std::size_t>(i)]) {
      return 0;
    }
    return availablePositions[static_cast<std::size_t>(i)]->GetRect().anchoredPosition.x;
  };
  StartRoutine(MoveToCo(slotX(positionIndex - 1), slotX(positionIndex), -10));
}

Routine TopBallController::MoveToCo(float from, float to, float xOffset) {
  if (BingoNumberGenerator::instance != nullptr) {
    Object().SetParent(BingoNumberGenerator::instance->temporaryTopBallHolder.Get());
  }
  const Time& time = GetEngine().GetTime();
  float u = 0;
  while (u < 1) {
    u += 1.5f * time.deltaTime;
    const float e = SmoothStep01(u);
    const auto rect = Object().EditRect();
    rect->anchoredPosition.x = from * (1 - e) + e * (to + 0.5f * rect->sizeDelta.x + xOffset - 5);
    co_await NextFrame{};
  }
  PlaceInSlot(positionIndex);
  if (xOffset != 0) Object().EditRect()->anchoredPosition.x += xOffset;
}

void TopBallController::Update() {
  if (!canGoHidden && positionIndex == kSlotCount) {
    canGoHidden = true;
    StartRoutine(GoHiddenCo());
  }
  if (GetEngine().WasKeyPressed("T")) {
    GameManager::pauseTimerOnTopBall = !GameManager::pauseTimerOnTopBall;
    Log::Info(std::string("pauseTimerOnTopBall: ") + (GameManager::pauseTimerOnTopBall ? "True" : "False"));
  }
  // Nothing to follow until the row moves the ball on (UpdatePosition) or a key comes; the ball's
  // own moves and its timer ring need not wake it.
  SleepUntilWoken(/*orKey=*/true);
}

Routine TopBallController::GoHiddenCo() {
  float u = 0;
  while (u < 1) {
    u += 1.5f * GetEngine().GetTime().deltaTime;
    const float e = SmoothStep01(u);
    const float s = (1 - e) + 0.01f * e;
    Object().EditRect()->localScale.x = s;
    Object().EditRect()->localScale.y = s;
    co_await NextFrame{};
  }
  GoHidden();
}

void TopBallController::GoHidden() { GetEngine().Destroy(Object()); }

}  // namespace daub
