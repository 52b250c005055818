#include "local/SimChallengeBot.h"

#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace daub {

SimChallengeBot::SimChallengeBot(std::string program, double timeoutSeconds)
    : program_(std::move(program)), timeout_(timeoutSeconds) {}

std::vector<std::string> SimChallengeBot::Arguments(const Match& match) {
  return {"sim",
          "--match-seed",
          std::to_string(match.seed),
          "--bot",
          kBot,
          "--matches",
          "1",
          "--rules",
          match.cards == 2 ? "2Card" : "1Card",
          "--cash",
          match.cash ? "true" : "false",
          "--json"};
}

std::optional<int> SimChallengeBot::ReadScore(const std::string& output, const Match& match) {
  const nlohmann::json j = nlohmann::json::parse(output, nullptr, false);
  if (!j.is_object()) return std::nullopt;
  auto is = [&](const char* key, const nlohmann::json& value) { return j.contains(key) && j[key] == value; };
  if (!is("matches", 1) || !is("unfinished", 0) || !is("bot", kBot) || !is("matchSeed", match.seed) ||
      !is("rules", match.cards == 2 ? "2Card" : "1Card") || !is("cash", match.cash))
    return std::nullopt;
  if (!j.contains("score") || !j["score"].is_object()) return std::nullopt;
  const nlohmann::json& max = j["score"].value("max", nlohmann::json());
  if (!max.is_number_integer()) return std::nullopt;
  const auto score = max.get<std::int64_t>();
  if (score < 0 || score > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(score);
}

ChallengeBot::Status SimChallengeBot::Settle(std::optional<int> read, const char* runner, int& score) {
  if (!read) {
    Log::Warning(fmt::format("Tournament platform: the bot's {} failed or did not say its score", runner));
    return Status::Failed;
  }
  score = *read;
  return Status::Scored;
}

ChallengeBot::Status SimChallengeBot::TookTooLong() {
  Log::Warning("Tournament platform: the bot took too long and was stopped");
  return Status::Failed;
}

void SimChallengeBot::Start(const Match& match) {
  match_ = match;
  startedAt_ = Clock::now();
  status_ = process_.Start(program_, Arguments(match), kMaxOutput) ? Status::Playing : Status::Failed;
  if (status_ == Status::Failed) Log::Warning("Tournament platform: the bot's process could not start");
}

ChallengeBot::Status SimChallengeBot::Poll() {
  if (status_ != Status::Playing) return status_;
  if (process_.Poll()) {
    if (Clock::now() - startedAt_ < timeout_) return status_;
    process_.Kill();
    status_ = TookTooLong();
    return status_;
  }
  status_ = Settle(process_.ExitCode() == 0 ? ReadScore(process_.Output(), match_) : std::nullopt, "process",
                   score_);
  return status_;
}

void SimChallengeBot::Stop() {
  process_.Kill();
  status_ = Status::Idle;
}

}  // namespace daub
