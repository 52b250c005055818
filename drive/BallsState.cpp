// The "balls" state section: what has been called and the balls in the row.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/Engine.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "replay/GameStateJson.h"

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
  nlohmann::json balls = GameStateJson(DriveJson::Number).Balls();
  balls["timerOnLastBallIsEnabled"] = BingoNumberGenerator::timerOnLastBallIsEnabled;
  balls["newestRemainingTimePercent"] =
      newest != nullptr ? DriveJson::Number(newest->remainingTimePercent) : nlohmann::json();
  balls["onScreen"] = OnScreen(engine);
  return balls;
}

}  // namespace daub
