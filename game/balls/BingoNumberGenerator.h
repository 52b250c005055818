// Decides the calling order of the 75 numbers and releases them one at a time as top balls: on
// a repeating schedule, and at once whenever the newest ball's countdown runs out.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "platform/tournament/MatchRandom.h"

namespace daub {

class SceneObject;
class TopBallController;

class BingoNumberGenerator : public Component {
 public:
  static BingoNumberGenerator* instance;
  static constexpr int totalNumbers = 75;
  static int ballSpawnerCounter;
  // Numbers called so far, in calling order; the last is the newest ball's.
  static std::vector<int> spawnedNumbers;
  // The balls released so far, in the same order. Entries are never removed: a ball that has
  // left the row reads as an empty handle.
  static std::vector<Handle<TopBallController>> spawnedBalls;
  static bool timerOnLastBallIsEnabled;

  std::vector<int> allNumbers;
  std::vector<int> allNumbersShuffled;
  std::vector<Handle<SceneObject>> availableTopBallPositions;  // the five slots, 0 first
  Handle<SceneObject> temporaryTopBallHolder;
  Prefab topBallPrefab;

  void StartNumberGeneration();
  void GenerateAllNumbers();
  void SpawnTopBall();

  template <class T>
  static std::vector<T> GetRandomItemsFromList(const std::vector<T>& list, int number) {
    return MatchRandom::GetRandomItemsFromList(list, number);
  }

  // The newest ball, or null before the first ball (or if it is gone).
  static TopBallController* NewestBall();

  void Awake() override;
  void OnDestroy() override;

 private:
  SceneObject* FirstSlot() const;
};

}  // namespace daub
