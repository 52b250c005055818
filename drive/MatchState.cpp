// The "match" state section: the shared match state, the clock and the submission.
#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "engine/Ui.h"
#include "game/match/GameManager.h"
#include "replay/GameStateJson.h"

namespace daub {

nlohmann::json MatchStateSection(Engine&) {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return nullptr;
  nlohmann::json fired = nlohmann::json::array();
  for (bool f : gm->firedTimerPopups) fired.push_back(f);
  nlohmann::json match = GameStateJson(DriveJson::Number).Match();
  match["maxTime"] = gm->maxTime;
  match["clockText"] = gm->gameTimeUI ? nlohmann::json(gm->gameTimeUI->Content()) : nlohmann::json();
  match["firedTimerPopups"] = std::move(fired);
  match["zGameCounter"] = gm->zGameCounter;
  return match;
}

}  // namespace daub
