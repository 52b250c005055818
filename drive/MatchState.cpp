// The "match" state section: the shared match state, the clock and the submission.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {

nlohmann::json MatchStateSection(Engine&) {
  const MatchReadModel* model = MatchReadModel::Current();
  if (model == nullptr || !model->match.present) return nullptr;
  const MatchReadModel::Match& m = model->match;
  nlohmann::json match = GameStateJson(DriveJson::Number).Match(m);
  match["maxTime"] = m.maxTime;
  match["clockText"] = m.hasClock ? nlohmann::json(m.clockText) : nlohmann::json();
  match["firedTimerPopups"] = m.firedTimerPopups;
  match["zGameCounter"] = m.zGameCounter;
  return match;
}

}  // namespace daub
