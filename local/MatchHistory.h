// The local platform's record of played matches, kept as JSON in the data folder
// ({"format":1,"matches":[...]}, the newest last, at most kKept). A damaged file is moved aside
// (never overwritten), reported, and the history starts from what could be read. Writes are
// atomic; one that fails is reported and the history lives on in memory. Never throws.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace daub {

class FileSystem;

struct MatchRecord {
  int number = 0;  // 1 for the first match ever played here
  std::string matchId;
  std::uint64_t seed = 0;
  bool seedChosen = false;  // the player picked the seed (a replay or a challenge)
  bool cash = false;
  int cards = 1;
  int score = 0;
  std::string submission;       // "accepted", "failed" or "unanswered"
  std::optional<int> botScore;  // a challenge bot's score on the same seed, once it has one
  friend bool operator==(const MatchRecord&, const MatchRecord&) = default;
};

class MatchHistory {
 public:
  static constexpr std::size_t kKept = 100;
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  static constexpr const char* kFileName = "platform_history.json";
  // Highest match number a file may hold: a billion matches, far from where counting overflows.
  static constexpr int kMaxNumber = 1'000'000'000;

  // In memory only.
  MatchHistory();
  // Backed by `file`, read now; through `fs` (the real file system when null).
  explicit MatchHistory(std::filesystem::path file, std::shared_ptr<FileSystem> fs = nullptr);

  const std::vector<MatchRecord>& Records() const { return records_; }
  // Appends (numbering it) and saves; returns the record as stored.
  const MatchRecord& Add(MatchRecord record);
  // Notes the challenge bot's score on match `number` and saves; false when it is no longer kept.
  bool SetBotScore(int number, int botScore);
  // The platform's answer to a match's submission when it came after the match was recorded as
  // unanswered; false when no such record waits for it.
  bool SetLateAnswer(const std::string& matchId, const std::string& submission);
  // The best score of the matches kept whose submission did not fail; of those numbered before
  // `number` only, for the second.
  std::optional<int> BestScore() const;
  std::optional<int> BestScoreBefore(int number) const;
  const std::filesystem::path& FilePath() const { return file_; }

 private:
  void Load();
  bool Save();

  std::filesystem::path file_;
  std::shared_ptr<FileSystem> fs_;
  std::vector<MatchRecord> records_;
  int lastNumber_ = 0;
};

}  // namespace daub
