#include "replay/MatchSnapshot.h"

#include "engine/SceneObject.h"
#include "game/boards/BingoBoardController.h"
#include "game/match/GameManager.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

// Every board slot in order, null where the board is gone, so board indices stay put.
nlohmann::json Boards(const GameStateJson& writer) {
  nlohmann::json boards = nlohmann::json::array();
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return boards;
  for (const Handle<SceneObject>& object : gm->availableBingoBoards) {
    const SceneObject* o = object.Get();
    const auto* board = o != nullptr ? o->GetComponent<BingoBoardController>() : nullptr;
    if (board == nullptr) {
      boards.push_back(nullptr);
      continue;
    }
    nlohmann::json entry = writer.Board(*board);
    entry["shown"] = o->ActiveSelf();
    entry["freeNumbers"] = board->AllFreeNumbers();
    boards.push_back(std::move(entry));
  }
  return boards;
}

}  // namespace

nlohmann::json MatchSnapshot::Take() {
  const GameStateJson writer(GameStateJson::ExactFloat);
  return {
      {"score", writer.Score()},  {"match", writer.Match()},       {"balls", writer.Balls()},
      {"boards", Boards(writer)}, {"boosters", writer.Boosters()},
  };
}

std::vector<std::string> MatchSnapshot::Differences(const nlohmann::json& expected,
                                                    const nlohmann::json& actual) {
  std::vector<std::string> out;
  if (!expected.is_object() || !actual.is_object()) {
    if (expected != actual) out.emplace_back("(whole state)");
    return out;
  }
  nlohmann::json keys = nlohmann::json::object();
  for (const auto& [k, v] : expected.items()) keys[k] = true;
  for (const auto& [k, v] : actual.items()) keys[k] = true;
  for (const auto& [key, unused] : keys.items()) {
    const bool inExpected = expected.contains(key);
    const bool inActual = actual.contains(key);
    if (!inExpected || !inActual) {
      out.push_back(key);
      continue;
    }
    const nlohmann::json& e = expected.at(key);
    const nlohmann::json& a = actual.at(key);
    if (e == a) continue;
    if (e.is_object() && a.is_object()) {
      for (const std::string& inner : Differences(e, a)) out.push_back(key + "." + inner);
    } else {
      out.push_back(key);
    }
  }
  return out;
}

}  // namespace daub
