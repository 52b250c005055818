// The skill-tournament platform the game runs inside: it launches matches, supplies their record,
// rules and random numbers, takes the final score and owns the screens before and after a match.
// Main thread only; answers to a submission come later, from Update, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ServiceSlot.h"
#include "platform/tournament/MatchDelegate.h"
#include "platform/tournament/MatchInfo.h"

namespace daub {

class TournamentPlatform {
 public:
  // The reason a submission fails with when the platform gave no answer in time.
  static constexpr const char* kNoAnswerReason =
      "the score could not be sent: the tournament platform did not answer within 30 s";

  virtual ~TournamentPlatform() = default;

  // The process's platform, which the program installs (none installed is a fatal error).
  static ServiceSlot<TournamentPlatform>& Slot();
  static TournamentPlatform& Instance() { return Slot().Get(); }
  // Replaces the process's platform; null empties the slot. Never call it from inside one of the
  // platform's own callbacks.
  static void Install(std::unique_ptr<TournamentPlatform> platform) { Slot().Install(std::move(platform)); }

  // Registers the game's delegate and opens the platform's screens.
  virtual void Launch(std::shared_ptr<MatchDelegate> matchDelegate) = 0;
  virtual bool IsLaunched() const = 0;
  // The record of the current (or last) match.
  virtual const MatchInfo& GetMatchInfo() const = 0;
  virtual const MatchRules& GetMatchRules() const = 0;
  // From the match's begin notification until the hand-over (results or return).
  virtual bool IsMatchInProgress() const = 0;
  // Uniform in [0, 1) from the match's own stream, the same on every machine for one seed.
  virtual float MatchRandomFloat() = 0;
  // Exactly one of the two callbacks runs, once, from a later Update; or neither, if the
  // platform never answers.
  virtual void SubmitScore(int score, std::function<void()> onSuccess,
                           std::function<void(std::string)> onFailure) = 0;
  virtual bool EndReplay() = 0;
  virtual void DisplayTournamentResultsWithScore(int score) = 0;
  virtual void ReturnToPlatform() = 0;
  // Called once per frame with real time; delivers answers that are due.
  virtual void Update(float unscaledDt) = 0;
};

}  // namespace daub
