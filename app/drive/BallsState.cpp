// The "balls" state section: what has been called and the balls in the row.
#include "app/drive/DriveJson.h"
#include "app/drive/MatchDriveSupport.h"
#include "engine/Engine.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"

namespace daub {
namespace {

nlohmann::json OnScreen(Engine& engine) {
  nlohmann::json balls = nlohmann::json::array();
  // In calling order, newest last, like spawnedNumbers; gone balls are skipped.
  for (const auto& handle : BingoNumberGenerator::spawnedBalls) {
    const TopBallController* ball = handle.Get();
    if (ball == nullptr || !ball->Object().ActiveInHierarchy()) continue;
    balls.push_back(
        {{"number", ball->number}, {"positionIndex", ball->positionIndex}, {"name", ball->Object().Name()}});
  }
  (void)engine;
  return balls;
}

}  // namespace

nlohmann::json BallsStateSection(Engine& engine) {
  if (BingoNumberGenerator::instance == nullptr) return nullptr;
  const TopBallController* newest = BingoNumberGenerator::NewestBall();
  return {{"spawnedNumbers", BingoNumberGenerator::spawnedNumbers},
          {"ballSpawnerCounter", BingoNumberGenerator::ballSpawnerCounter},
          {"timerOnLastBallIsEnabled", BingoNumberGenerator::timerOnLastBallIsEnabled},
          {"newestRemainingTimePercent",
           newest != nullptr ? DriveJson::Number(newest->remainingTimePercent) : nlohmann::json()},
          {"onScreen", OnScreen(engine)}};
}

}  // namespace daub
