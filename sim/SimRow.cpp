/*
 * Builds a match's row from its outcome and the shared score ledger, and carries it between
 * processes as JSON. The ledger is a bare list of numbers whose meaning comes from its position in
 * LedgerNames; FromMatch fills it in that order, and Counter, ToJson and FromJson pair names with
 * values by it. FromJson is strict, so a damaged row raises an exception instead of entering the
 * statistics.
 */
#include "sim/SimRow.h"

#include <stdexcept>

#include "game/scoring/ScoreManager.h"
#include "replay/JsonFields.h"

namespace daub {

const std::vector<std::string>& SimRow::LedgerNames() {
  // The order must match the list in FromMatch, and the names are also JSON keys and CSV headings.
  // Adding a counter means adding it at the same place in both lists.
  static const std::vector<std::string> names{"gameScore",
                                              "numberOfCorrectNormalDaubs",
                                              "numberOfCorrectFastDaubs",
                                              "numberOfCorrectPerfectDaubs",
                                              "speedyDaubsScore",
                                              "foundBingoPatterns",
                                              "foundMultipleBingoPatternsAtOnce",
                                              "noOfBonusBoosters",
                                              "bonusBoosterScore",
                                              "noOfDaubPenalties",
                                              "noOfIncorrectBingoChecks",
                                              "noOfBlackouts"};
  return names;
}

// An unknown name gives 0, as does a row whose ledger is still empty, so a misspelt name looks
// like a counter that stayed at zero.
int SimRow::Counter(const std::string& name) const {
  const auto& names = LedgerNames();
  for (std::size_t i = 0; i < names.size() && i < ledger.size(); ++i) {
    if (names[i] == name) return ledger[i];
  }
  return 0;
}

SimRow SimRow::FromMatch(std::int64_t index, std::uint64_t seed, int boards, const MatchOutcome& outcome) {
  SimRow row;
  row.index = index;
  row.seed = seed;
  row.finished = outcome.finished;
  row.frames = outcome.frames;
  // A match that submitted no score, such as one stopped early, still gets the total reached so
  // far.
  row.total = outcome.score.value_or(ScoreManager::GetTotalScore());
  row.ledger = {ScoreManager::gameScore,
                ScoreManager::numberOfCorrectNormalDaubs,
                ScoreManager::numberOfCorrectFastDaubs,
                ScoreManager::numberOfCorrectPerfectDaubs,
                ScoreManager::speedyDaubsScore,
                ScoreManager::foundBingoPatterns,
                ScoreManager::foundMultipleBingoPatternsAtOnce,
                ScoreManager::noOfBonusBoosters,
                ScoreManager::bonusBoosterScore,
                ScoreManager::noOfDaubPenalties,
                ScoreManager::noOfIncorrectBingoChecks,
                ScoreManager::noOfBlackouts};
  row.boostersUsed = outcome.boostersUsed;
  row.boostersByKind = outcome.boostersByKind;
  row.taps = outcome.taps;
  row.boards = boards;
  row.checked = outcome.checked;
  row.invariantFailures = outcome.invariantFailures;
  return row;
}

nlohmann::json SimRow::ToJson() const {
  nlohmann::json counters = nlohmann::json::object();
  const auto& names = LedgerNames();
  for (std::size_t i = 0; i < names.size() && i < ledger.size(); ++i) counters[names[i]] = ledger[i];
  nlohmann::json row = {{"index", index},
                        {"seed", seed},
                        {"finished", finished},
                        {"frames", frames},
                        {"total", total},
                        {"ledger", std::move(counters)},
                        {"boostersUsed", boostersUsed},
                        {"boostersByKind", boostersByKind},
                        {"taps", taps},
                        {"boards", boards}};
  // The key is written even when the list is empty, because its presence is what tells FromJson
  // that the match was checked.
  if (checked) row["invariantFailures"] = invariantFailures;
  return row;
}

SimRow SimRow::FromJson(const nlohmann::json& json) {
  const JsonFields f(json, "row");
  SimRow row;
  row.index = f.Integer("index");
  row.seed = f.Unsigned("seed");
  row.finished = f.Bool("finished");
  row.frames = f.Integer("frames");
  row.total = static_cast<int>(f.Integer("total"));
  const JsonFields counters = f.Object("ledger");
  // Reads by name in LedgerNames order, so the order of keys in the JSON does not matter and the
  // ledger gets its positions back.
  for (const std::string& name : LedgerNames())
    row.ledger.push_back(static_cast<int>(counters.Integer(name.c_str())));
  row.boostersUsed = static_cast<int>(f.Integer("boostersUsed"));
  const nlohmann::json& kinds = f.Array("boostersByKind");
  // The array has a fixed size, so the count is tested before the loop writes into it.
  if (kinds.size() != row.boostersByKind.size())
    throw std::invalid_argument("boostersByKind must hold four counts");
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!kinds[i].is_number_integer()) throw std::invalid_argument("boostersByKind must hold whole numbers");
    row.boostersByKind[i] = kinds[i].get<int>();
  }
  row.taps = static_cast<int>(f.Integer("taps"));
  row.boards = static_cast<int>(f.Integer("boards"));
  if (json.contains("invariantFailures")) {
    // An empty list therefore means checked with no failures, while a missing key means not
    // checked.
    row.checked = true;
    for (const auto& failure : f.Array("invariantFailures")) {
      if (!failure.is_string()) throw std::invalid_argument("invariantFailures must hold texts");
      row.invariantFailures.push_back(failure.get<std::string>());
    }
  }
  return row;
}

}  // namespace daub
