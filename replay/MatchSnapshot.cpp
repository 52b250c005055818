#include "replay/MatchSnapshot.h"

#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

// Every board slot in order, null where the board is gone, so board indices stay put.
nlohmann::json Boards(const GameStateJson& writer, const MatchReadModel& model) {
  nlohmann::json boards = nlohmann::json::array();
  for (const MatchReadModel::Board& board : model.boards) {
    if (!board.present) {
      boards.push_back(nullptr);
      continue;
    }
    nlohmann::json entry = writer.Board(board);
    entry["shown"] = board.activeSelf;
    entry["freeNumbers"] = board.freeNumbers;
    boards.push_back(std::move(entry));
  }
  return boards;
}

}  // namespace

nlohmann::json MatchSnapshot::Take() {
  static const MatchReadModel none;
  // Taken in the middle of a frame's services: the model is brought up to this moment first.
  const MatchReadModel* open = MatchReadModel::Refresh();
  const MatchReadModel& model = open != nullptr ? *open : none;
  const GameStateJson writer(GameStateJson::ExactFloat);
  return {
      {"score", writer.Score(model.ledger)},         {"match", writer.Match(model.match)},
      {"balls", writer.Balls(model.balls)},          {"boards", Boards(writer, model)},
      {"boosters", writer.Boosters(model.boosters)},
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
