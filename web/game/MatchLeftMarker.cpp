#include "web/game/MatchLeftMarker.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace daub {

MatchLeftMarker::MatchLeftMarker(std::filesystem::path folder) : file_(std::move(folder) / kFileName) {}

std::optional<std::string> MatchLeftMarker::TakeLeftMatch() {
  const auto text = fs_.ReadFile(file_);
  if (!text) return std::nullopt;
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  // A damaged note says nothing it can be trusted for: it is only cleared.
  const bool left = json.is_object() && json.value("ended", true) == false && json.contains("matchId") &&
                    json["matchId"].is_string();
  if (!left) return std::nullopt;
  const std::string matchId = json["matchId"].get<std::string>();
  Write(matchId, true);  // said once
  return matchId;
}

void MatchLeftMarker::Began(const std::string& matchId) {
  matchId_ = matchId;
  Write(matchId, false);
}

void MatchLeftMarker::Ended() { Write(matchId_, true); }

void MatchLeftMarker::Write(const std::string& matchId, bool ended) {
  const nlohmann::json note = {{"matchId", matchId}, {"ended", ended}};
  if (!fs_.WriteAtomically(file_, note.dump())) Log::Warning("The page could not note the match in play");
}

}  // namespace daub
