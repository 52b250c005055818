// The tournament platform of the desktop build, run on this machine. Launching it opens its
// lobby ("PlatformLobby"): a practice match or a simulated cash match, one card or two, and an
// optional seed to replay a match or challenge a friend with the same boards and balls. The
// match random is that seed's portable stream. A submitted score is answered after a short
// delay (or refused, for testing); after the hand-over it shows its results ("PlatformResults")
// and keeps the match in a history in the data folder. A match with a chosen seed is a
// challenge: a bot (when one is given) plays the same seed and rules meanwhile, and the results
// set its score against the player's. Everything the scripted platform
// records and counts, this one does too, so the automation driver can still steer it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Random.h"
#include "local/MatchHistory.h"
#include "platform/tournament/ChallengeBot.h"
#include "platform/tournament/ScriptedTournament.h"

namespace daub {

class LocalTournament : public ScriptedTournament {
 public:
  static constexpr const char* kLobbyScene = "PlatformLobby";
  static constexpr const char* kResultsScene = "PlatformResults";
  // The game tidies up into its clean-up scene just after the hand-over; the results wait for
  // that, or this long at most.
  static constexpr float kResultsWaitSeconds = 1.0f;
  static constexpr float kSubmitDelaySeconds = 0.8f;
  static constexpr std::uint64_t kMaxSeed = 999999;

  struct Choice {
    bool cash = false;
    int cards = 1;
    std::optional<std::uint64_t> seed;  // none: a fresh random seed per match
  };

  // `historyFile` empty: the history lives in memory. `seed` picks the random match seeds.
  LocalTournament(std::filesystem::path historyFile, std::uint64_t seed, bool failSubmissions);
  ~LocalTournament() override;
  // The installed platform when it is this one, else null.
  static LocalTournament* Current();

  void Launch(std::shared_ptr<MatchDelegate> matchDelegate) override;
  void SubmitScore(int score, std::function<void()> onSuccess,
                   std::function<void(std::string)> onFailure) override;
  void DisplayTournamentResultsWithScore(int score) override;
  void ReturnToPlatform() override;
  void Update(float unscaledDt) override;

  // The lobby's side.
  Choice& GetChoice() { return choice_; }
  const Choice& GetChoice() const { return choice_; }
  // Begins a match from the choice; false when no delegate is there to play it.
  bool Play();
  // Gives control back to the game (its menu).
  void BackToGame();
  // Back to the lobby from the results.
  void ShowLobby();
  // Plays seeded matches alongside the player; none: no challenges.
  void SetChallengeBot(std::unique_ptr<ChallengeBot> bot);
  // The bot of the last match begun: Idle when it has none (no seed chosen, or no bot).
  ChallengeBot::Status ChallengeStatus() const { return challenge_; }
  std::optional<int> ChallengeScore() const { return challengeScore_; }
  const MatchHistory& History() const { return history_; }
  // The match just handed over, while its results are on show.
  const std::optional<MatchRecord>& LastResult() const { return lastResult_; }
  // The seed of the last match played, for a replay.
  std::optional<std::uint64_t> LastSeed() const;

 private:
  enum class Answer { None, Accepted, Failed };
  void Finish(int score);
  void NoteAnswer(const std::string& matchId, Answer answer);
  static const char* SubmissionName(Answer answer);
  void StartChallenge(const MatchInfo& info, int cards);
  void PollChallenge();
  void StopChallenge();

  MatchHistory history_;
  Choice choice_;
  Pcg32 seeds_;
  Answer answer_ = Answer::None;
  int submittedScore_ = 0;
  bool seedChosen_ = false;
  int matchesBegun_ = 0;
  std::optional<MatchRecord> lastResult_;
  bool isResultsDue_ = false;
  double clock_ = 0;
  double handedOverAt_ = 0;
  std::unique_ptr<ChallengeBot> bot_;
  ChallengeBot::Status challenge_ = ChallengeBot::Status::Idle;
  std::optional<int> challengeScore_;
};

}  // namespace daub
