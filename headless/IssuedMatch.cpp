#include "headless/IssuedMatch.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace daub {
namespace {

std::string RulesText(const MatchRules& rules) {
  std::string text = "{";
  for (const auto& [key, value] : rules)
    text += fmt::format("{}\"{}\": \"{}\"", text.size() > 1 ? ", " : "", key, value);
  return text + "}";
}

std::string CashText(const std::optional<bool>& cash) {
  if (!cash) return "none";
  return *cash ? "true" : "false";
}

}  // namespace

IssuedMatch IssuedMatch::ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw IssuedMatchError(std::filesystem::exists(file, error) ? "not a regular file" : "no such file");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IssuedMatchError("cannot be opened for reading");
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

IssuedMatch IssuedMatch::FromText(const std::string& text) {
  // Ordered, because the game reads the rules in the order the platform gives them.
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) throw IssuedMatchError("not valid JSON");
  if (!json.is_object()) throw IssuedMatchError("must be a JSON object with seed, rules and cash");
  IssuedMatch record;
  const auto seed = json.find("seed");
  if (seed == json.end() || !seed->is_number_unsigned())
    throw IssuedMatchError("field 'seed' must be a whole number from 0 up");
  record.seed = seed->get<std::uint64_t>();
  const auto rules = json.find("rules");
  if (rules == json.end() || !rules->is_object())
    throw IssuedMatchError("field 'rules' must be an object of texts, e.g. {\"mode\": \"1Card\"}");
  for (const auto& [key, value] : rules->items()) {
    if (!value.is_string()) throw IssuedMatchError(fmt::format("field 'rules.{}' must be a text", key));
    record.rules.emplace_back(key, value.get<std::string>());
  }
  const auto cash = json.find("cash");
  if (cash == json.end() || !cash->is_boolean()) throw IssuedMatchError("field 'cash' must be true or false");
  record.cash = cash->get<bool>();
  return record;
}

std::vector<std::string> IssuedMatch::Differences(const MatchInfo& logged) const {
  std::vector<std::string> differences;
  if (logged.seed != seed)
    differences.push_back(fmt::format("the seed: log {}, match record {}", logged.seed, seed));
  if (logged.rules != rules) {
    differences.push_back(
        fmt::format("the rules: log {}, match record {}", RulesText(logged.rules), RulesText(rules)));
  }
  if (logged.cash != std::optional<bool>(cash)) {
    differences.push_back(
        fmt::format("the cash flag: log {}, match record {}", CashText(logged.cash), CashText(cash)));
  }
  return differences;
}

}  // namespace daub
