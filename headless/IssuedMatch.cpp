#include "headless/IssuedMatch.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace daub {
namespace {

std::string RulesText(const MatchRules& rules) {
  std::string text = "{";
  for (const auto& [key, value] : rules)
    text += fmt::format("{}\"{}\": \"{}\"", text.size() > 1 ? ", " : "", key, value);
  return text + "}";
}

// The game reads only the values of the rules, in order (the last one decides the mode), and
// never their keys: so the platform may call the mode "Mode" or "mode".
std::vector<std::string> Values(const MatchRules& rules) {
  std::vector<std::string> values;
  values.reserve(rules.size());
  for (const auto& rule : rules) values.push_back(rule.second);
  return values;
}

std::string CashText(const std::optional<bool>& cash) {
  if (!cash) return "none";
  return *cash ? "true" : "false";
}

std::string TextOrNone(const std::string& text) { return text.empty() ? "none" : text; }

// A text field that may be absent.
std::optional<std::string> OptionalText(const nlohmann::ordered_json& json, const char* key) {
  const auto found = json.find(key);
  if (found == json.end()) return std::nullopt;
  if (!found->is_string()) throw IssuedMatchError(fmt::format("field '{}' must be a text", key));
  return found->get<std::string>();
}

}  // namespace

IssuedMatch IssuedMatch::ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error))
    throw IssuedMatchError(std::filesystem::exists(file, error) ? "not a regular file" : "no such file");
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) throw IssuedMatchError("its size cannot be read: " + error.message());
  if (size > kMaxFileBytes) throw IssuedMatchError("far larger than any match record");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw IssuedMatchError("cannot be opened for reading");
  std::ostringstream text;
  text << in.rdbuf();
  return FromText(text.str());
}

IssuedMatch IssuedMatch::FromText(const std::string& text) {
  const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) throw IssuedMatchError("not valid JSON");
  return FromJson(json);
}

IssuedMatch IssuedMatch::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) throw IssuedMatchError("must be a JSON object with seed and rules");
  IssuedMatch record;
  const auto seed = json.find("seed");
  if (seed == json.end() || !seed->is_number_unsigned())
    throw IssuedMatchError("field 'seed' must be a whole number from 0 up");
  record.seed = seed->get<std::uint64_t>();
  const auto rules = json.find("rules");
  if (rules == json.end() || !rules->is_object())
    throw IssuedMatchError("field 'rules' must be an object of texts, e.g. {\"Mode\": \"1Card\"}");
  for (const auto& [key, value] : rules->items()) {
    if (!value.is_string()) throw IssuedMatchError(fmt::format("field 'rules.{}' must be a text", key));
    record.rules.emplace_back(key, value.get<std::string>());
  }
  // Absent and null both say the platform gave no cash flag, as a log's header writes it.
  const auto cash = json.find("cash");
  if (cash != json.end() && !cash->is_null()) {
    if (!cash->is_boolean()) throw IssuedMatchError("field 'cash' must be true, false or null");
    record.cash = cash->get<bool>();
  }
  record.matchId = OptionalText(json, "matchId");
  record.nonce = OptionalText(json, "nonce");
  const auto elapsed = json.find("elapsedSeconds");
  if (elapsed != json.end()) {
    if (!elapsed->is_number() || !std::isfinite(elapsed->get<double>()) || elapsed->get<double>() < 0)
      throw IssuedMatchError("field 'elapsedSeconds' must be a number of seconds from 0 up");
    record.elapsedSeconds = elapsed->get<double>();
  }
  return record;
}

std::vector<std::string> IssuedMatch::Differences(const MatchInfo& logged) const {
  std::vector<std::string> differences;
  if (logged.seed != seed)
    differences.push_back(fmt::format("the seed: log {}, match record {}", logged.seed, seed));
  if (Values(logged.rules) != Values(rules)) {
    differences.push_back(
        fmt::format("the rules: log {}, match record {}", RulesText(logged.rules), RulesText(rules)));
  }
  if (logged.cash != cash) {
    differences.push_back(
        fmt::format("the cash flag: log {}, match record {}", CashText(logged.cash), CashText(cash)));
  }
  if (matchId && logged.matchId != *matchId) {
    differences.push_back(fmt::format("the match id: log {}, match record {}", TextOrNone(logged.matchId),
                                      TextOrNone(*matchId)));
  }
  if (nonce && logged.nonce != *nonce) {
    differences.push_back(
        fmt::format("the nonce: log {}, match record {}", TextOrNone(logged.nonce), TextOrNone(*nonce)));
  }
  return differences;
}

std::optional<std::string> IssuedMatch::TooLongToHaveBeenPlayed(double playedSeconds,
                                                                bool toSubmission) const {
  if (!elapsedSeconds || playedSeconds <= *elapsedSeconds + kElapsedGraceSeconds) return std::nullopt;
  return fmt::format(
      "its frames take {:.3f} s {}, but the platform received the score {:.3f} s after issuing the match "
      "(with {} s allowed for clocks that tick at different moments)",
      playedSeconds, toSubmission ? "from the match's first frame to the score's submission" : "in all",
      *elapsedSeconds, kElapsedGraceSeconds);
}

}  // namespace daub
