// The game's state as JSON, written once for its two readers: the match snapshot the recorder
// keeps and verification compares, and the driver's state reply. Each part holds the keys both
// readers share; a reader adds the keys only it needs. Every part is read from the match's read
// model. Floats go through the reader's own rule: the snapshot keeps them exactly (two snapshots
// are equal only if the matches ended bit for bit the same), the driver writes their shortest
// decimal.
#pragma once

#include <nlohmann/json.hpp>

#include "game/view/MatchReadModel.h"

namespace daub {

class GameStateJson {
 public:
  using FloatWriter = nlohmann::json (*)(float value);

  explicit GameStateJson(FloatWriter writeFloat) : writeFloat_(writeFloat) {}

  // The float as the double it converts to, every bit kept.
  static nlohmann::json ExactFloat(float value);

  // The score ledger's counters, the running score and the total worked out from them.
  nlohmann::json Score(const MatchReadModel::Ledger& ledger) const;
  // The shared match state; with the clock and the submission while a match manager is open.
  nlohmann::json Match(const MatchReadModel::Match& match) const;
  // The numbers called so far.
  nlohmann::json Balls(const MatchReadModel::Balls& balls) const;
  // One board's numbers, daubs (cell indices in daub order, -1 for a cell that is gone) and the
  // patterns already paid for.
  nlohmann::json Board(const MatchReadModel::Board& board) const;
  // The booster bar and which booster is on; with the stacked and free boosters while the
  // booster manager is open.
  nlohmann::json Boosters(const MatchReadModel::Boosters& boosters) const;

 private:
  FloatWriter writeFloat_;
};

}  // namespace daub
