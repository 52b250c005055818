#include "local/MatchHistory.h"

#include <algorithm>
#include <climits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/StrictJson.h"

namespace daub {
namespace {

using nlohmann::json;

bool IsSubmission(const std::string& s) { return s == "accepted" || s == "failed" || s == "unanswered"; }

// A whole number of the entry within [min, max]; nothing when missing, of another kind or out of
// range (a stored number is never trusted to fit an int).
std::optional<int> IntegerIn(const json& j, const char* key, std::int64_t min, std::int64_t max) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return std::nullopt;
  if (it->is_number_unsigned()) {
    const auto u = it->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(max)) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto v = it->get<std::int64_t>();
  if (v < min || v > max) return std::nullopt;
  return static_cast<int>(v);
}

// One entry, or nothing when any field is missing, of the wrong kind or out of range.
std::optional<MatchRecord> FromJson(const json& j) {
  if (!j.is_object()) return std::nullopt;
  const auto number = IntegerIn(j, "number", 1, MatchHistory::kMaxNumber);
  const auto cards = IntegerIn(j, "cards", 1, 2);
  const auto score = IntegerIn(j, "score", INT_MIN, INT_MAX);
  if (!number || !cards || !score || !j.contains("seed") || !j["seed"].is_number_unsigned() ||
      !j.contains("cash") || !j["cash"].is_boolean() || !j.contains("seedChosen") ||
      !j["seedChosen"].is_boolean() || !j.contains("submission") || !j["submission"].is_string() ||
      !j.contains("matchId") || !j["matchId"].is_string()) {
    return std::nullopt;
  }
  MatchRecord r;
  r.number = *number;
  r.matchId = j["matchId"].get<std::string>();
  r.seed = j["seed"].get<std::uint64_t>();
  r.seedChosen = j["seedChosen"].get<bool>();
  r.cash = j["cash"].get<bool>();
  r.cards = *cards;
  r.score = *score;
  r.submission = j["submission"].get<std::string>();
  if (!IsSubmission(r.submission)) return std::nullopt;
  // Older files have no bot's score; a bad one is damage like any other field.
  if (j.contains("botScore")) {
    const auto botScore = IntegerIn(j, "botScore", INT_MIN, INT_MAX);
    if (!botScore) return std::nullopt;
    r.botScore = *botScore;
  }
  return r;
}

json ToJson(const MatchRecord& r) {
  json j = {{"number", r.number}, {"matchId", r.matchId}, {"seed", r.seed},   {"seedChosen", r.seedChosen},
            {"cash", r.cash},     {"cards", r.cards},     {"score", r.score}, {"submission", r.submission}};
  if (r.botScore) j["botScore"] = *r.botScore;
  return j;
}

}  // namespace

MatchHistory::MatchHistory() = default;

MatchHistory::MatchHistory(std::filesystem::path file, std::shared_ptr<FileSystem> fs)
    : file_(std::move(file)), fs_(fs ? std::move(fs) : std::make_shared<FileSystem>()) {
  Load();
}

void MatchHistory::Load() {
  if (file_.empty() || !fs_->Exists(file_)) return;
  const auto size = fs_->FileSize(file_);
  std::optional<std::string> text;
  if (size && *size <= kMaxFileBytes) text = fs_->ReadFile(file_);
  bool damaged = !text.has_value();
  if (text) {
    const json doc = StrictJson::Parse(*text).value;
    if (!doc.is_object() || !doc.contains("matches") || !doc["matches"].is_array()) {
      damaged = true;
    } else {
      for (const json& entry : doc["matches"]) {
        if (auto r = FromJson(entry)) {
          records_.push_back(std::move(*r));
        } else {
          damaged = true;
        }
      }
    }
  }
  for (const auto& r : records_) lastNumber_ = std::max(lastNumber_, r.number);
  // A link (or anything but a file of our own) is set aside like damage: saves replace the
  // whole file, and never through a link.
  if (!fs_->Replaceable(file_)) damaged = true;
  if (!damaged) return;
  // Kept aside for whoever wants to look; a new file starts from what could be read.
  std::filesystem::path aside = file_;
  aside += ".damaged";
  for (int i = 2; fs_->Exists(aside) && i < 1000; ++i) {
    aside = file_;
    aside += fmt::format(".damaged-{}", i);
  }
  if (fs_->Rename(file_, aside)) {
    Log::Warning(fmt::format("Match history was damaged: moved aside to {}; kept {} matches", aside.string(),
                             records_.size()));
  } else {
    // It stays where it is, untouched; nothing is written over it this run.
    Log::Warning(fmt::format("Match history was damaged and could not be moved aside: {}", file_.string()));
    file_.clear();
  }
}

const MatchRecord& MatchHistory::Add(MatchRecord record) {
  // Loaded numbers are at most kMaxNumber; past it the count stays there rather than wrap.
  if (lastNumber_ < kMaxNumber) ++lastNumber_;
  record.number = lastNumber_;
  records_.push_back(std::move(record));
  if (records_.size() > kKept) records_.erase(records_.begin(), records_.end() - kKept);
  Save();
  return records_.back();
}

bool MatchHistory::SetBotScore(int number, int botScore) {
  for (auto& r : records_) {
    if (r.number != number) continue;
    r.botScore = botScore;
    Save();
    return true;
  }
  return false;
}

bool MatchHistory::SetLateAnswer(const std::string& matchId, const std::string& submission) {
  for (auto& r : records_) {
    if (r.matchId != matchId || r.submission != "unanswered") continue;
    r.submission = submission;
    Save();
    return true;
  }
  return false;
}

bool MatchHistory::Save() {
  if (file_.empty()) return true;
  json matches = json::array();
  for (const auto& r : records_) matches.push_back(ToJson(r));
  const json doc = {{"format", 1}, {"matches", std::move(matches)}};
  fs_->CreateFolders(file_.parent_path());
  if (fs_->WriteAtomically(file_, doc.dump(1))) return true;
  Log::Warning(fmt::format("Could not write the match history to {}; it is kept in memory", file_.string()));
  return false;
}

std::optional<int> MatchHistory::BestScore() const { return BestScoreBefore(lastNumber_ + 1); }

std::optional<int> MatchHistory::BestScoreBefore(int number) const {
  std::optional<int> best;
  for (const auto& r : records_) {
    if (r.submission == "failed" || r.number >= number) continue;
    best = std::max(best.value_or(r.score), r.score);
  }
  return best;
}

}  // namespace daub
