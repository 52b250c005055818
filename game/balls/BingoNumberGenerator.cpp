#include "game/balls/BingoNumberGenerator.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "game/balls/AllNumbersGrid.h"
#include "game/balls/TopBallController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "presentation/VoiceController.h"

namespace daub {

BingoNumberGenerator* BingoNumberGenerator::instance = nullptr;
int BingoNumberGenerator::ballSpawnerCounter = 0;
std::vector<int> BingoNumberGenerator::spawnedNumbers;
std::vector<Handle<TopBallController>> BingoNumberGenerator::spawnedBalls;
bool BingoNumberGenerator::timerOnLastBallIsEnabled = false;

void BingoNumberGenerator::Awake() {
  instance = this;
  ballSpawnerCounter = 0;
  spawnedNumbers.clear();
  spawnedBalls.clear();
  timerOnLastBallIsEnabled = false;
  allNumbers.clear();
  allNumbersShuffled.clear();
}

void BingoNumberGenerator::OnDestroy() {
  if (instance == this) instance = nullptr;
}

TopBallController* BingoNumberGenerator::NewestBall() {
  return spawnedBalls.empty() ? nullptr : spawnedBalls.back().Get();
}

// A new ball waits in slot 0 until its first frame sets it up there.
SceneObject* BingoNumberGenerator::FirstSlot() const {
  return availableTopBallPositions.empty() ? nullptr : availableTopBallPositions.front().Get();
}

void BingoNumberGenerator::GenerateAllNumbers() {
  for (int n = 1; n <= totalNumbers; ++n) allNumbers.push_back(n);
  allNumbersShuffled = GetRandomItemsFromList(allNumbers, totalNumbers);
}

void BingoNumberGenerator::StartNumberGeneration() {
  GenerateAllNumbers();
  InvokeRepeating("SpawnTopBall", 1.0f, Config::newBallTimer, [this] { SpawnTopBall(); });
}

void BingoNumberGenerator::SpawnTopBall() {
  if (GameManager::gameIsFinished) return;
  if (timerOnLastBallIsEnabled) {
    Log::Info("<b>Timer on the last ball is still enabled. Spawning new balls needs to wait a bit!</b>");
    return;
  }
  if (BoosterController::isDaubAnywhereEnabled || BoosterController::isExtraBallEnabled) {
    Log::Info("<b>Can not spawn new balls at this time. Player is using a booster..</b>");
    return;
  }
  if (ballSpawnerCounter >= totalNumbers ||
      ballSpawnerCounter >= static_cast<int>(allNumbersShuffled.size())) {
    Log::Info("<b>No more ball is available to spawn!</b>");
    return;
  }
  const int n = allNumbersShuffled[static_cast<std::size_t>(ballSpawnerCounter)];
  spawnedNumbers.push_back(n);
  SceneObject& ball = GetEngine().Instantiate(topBallPrefab, FirstSlot());
  auto* controller = ball.GetComponent<TopBallController>();
  if (controller != nullptr) {
    controller->number = n;
    // Drawn at the end of this frame, before its Start: it must already show its own number,
    // in its slot.
    controller->PopulateAvailablePositions();
    controller->ResolveBallData();
  }
  spawnedBalls.emplace_back(controller);
  if (auto* animator = ball.GetComponent<Animator>()) animator->Play("TopBallAppear");
  timerOnLastBallIsEnabled = true;
  if (AllNumbersGrid::instance != nullptr) AllNumbersGrid::instance->FillCellAsCalled(n - 1);
  if (VoiceController::instance != nullptr) VoiceController::instance->PlayNumberVoice(n - 1);
  // The balls on screen move along before the new one is tagged, so it never shifts itself.
  for (SceneObject* onScreen : GetEngine().FindObjectsWithTag("TopBall")) {
    if (auto* older = onScreen->GetComponent<TopBallController>()) older->UpdatePosition();
  }
  ball.SetTag("TopBall");
  ++ballSpawnerCounter;
}

}  // namespace daub
