// The "balls" state section: what has been called and the balls in the row.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/SceneObject.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

nlohmann::json OnScreen(const MatchReadModel::Balls& model) {
  nlohmann::json balls = nlohmann::json::array();
  // In calling order, newest last, like spawnedNumbers; gone balls are skipped.
  for (const MatchReadModel::Balls::Spawned& ball : model.spawned) {
    const SceneObject* object = ball.object.Get();
    if (object == nullptr || !object->ActiveInHierarchy()) continue;
    balls.push_back(
        {{"number", ball.number}, {"positionIndex", ball.positionIndex}, {"name", object->Name()}});
  }
  return balls;
}

}  // namespace

nlohmann::json BallsStateSection(Engine&) {
  const MatchReadModel* model = MatchReadModel::Current();
  if (model == nullptr || !model->balls.present) return nullptr;
  const MatchReadModel::Balls& b = model->balls;
  nlohmann::json balls = GameStateJson(DriveJson::Number).Balls(b);
  balls["timerOnLastBallIsEnabled"] = b.timerOnLastBallIsEnabled;
  balls["newestRemainingTimePercent"] =
      b.hasNewest ? DriveJson::Number(b.newestRemainingTimePercent) : nlohmann::json();
  balls["onScreen"] = OnScreen(b);
  return balls;
}

}  // namespace daub
