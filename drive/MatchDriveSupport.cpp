#include "drive/MatchDriveSupport.h"

#include <memory>

#include "drive/DriveFailure.h"
#include "drive/DriveRegistry.h"
#include "drive/DriveRequest.h"
#include "game/match/GameController.h"
#include "game/view/MatchReadModel.h"

namespace daub {
namespace {

bool AsBool(const nlohmann::json& value, const char* what) {
  if (!value.is_boolean())
    throw DriveFailure::BadRequest(std::string("condition '") + what + "' must be true or false");
  return value.get<bool>();
}

// The open match's model as the game stands now (a condition is checked right after a request's
// input too, before any frame has refilled the model).
const MatchReadModel* FreshModel() {
  MatchReadModel::Refresh();
  return MatchReadModel::Current();
}

void AddConditions(DriveConditions& conditions) {
  conditions.Add("ballsCalled",
                 [](const nlohmann::json& value, const DriveRequest&, Engine&) -> DriveConditions::Predicate {
                   const std::int64_t n = DriveRequest::AsInteger(value, "condition 'ballsCalled'");
                   return [n](Engine&) {
                     const MatchReadModel* model = FreshModel();
                     return model != nullptr && model->balls.ballSpawnerCounter >= n;
                   };
                 });
  conditions.Add("clockStarted",
                 [](const nlohmann::json& value, const DriveRequest&, Engine&) -> DriveConditions::Predicate {
                   const bool wanted = AsBool(value, "clockStarted");
                   return [wanted](Engine&) {
                     const MatchReadModel* model = FreshModel();
                     return model != nullptr && model->match.present && model->match.gameIsStarted == wanted;
                   };
                 });
  conditions.Add("gameFinished",
                 [](const nlohmann::json& value, const DriveRequest&, Engine&) -> DriveConditions::Predicate {
                   const bool wanted = AsBool(value, "gameFinished");
                   return [wanted](Engine&) {
                     const MatchReadModel* model = FreshModel();
                     return model != nullptr && model->match.present && model->match.gameIsFinished == wanted;
                   };
                 });
}

}  // namespace

void InstallMatchDriveSupport(DriveRegistry& registry) {
  registry.hooks.makeDelegate = [](Engine&) -> std::shared_ptr<MatchDelegate> {
    return std::make_shared<GameController>();
  };
  AddConditions(registry.conditions);
  // A tap acts at once, between frames: a state reply reads the match as it stands now.
  registry.state.BeforeCollect([] { MatchReadModel::Refresh(); });
  registry.state.Add("match", MatchStateSection);
  registry.state.Add("balls", BallsStateSection);
  registry.state.Add("boards", BoardsStateSection);
  registry.state.Add("score", ScoreStateSection);
  registry.state.Extend("ui", MatchUiKeys);
}

}  // namespace daub
