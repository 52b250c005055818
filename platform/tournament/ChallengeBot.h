// A bot that plays the same seeded match as the player, somewhere else, so the results can set
// the player's score against it. The local platform starts one when a match with a chosen seed
// begins and asks after it once a frame; it must answer at once, never wait for the bot.
#pragma once

#include <cstdint>

namespace daub {

class ChallengeBot {
 public:
  struct Match {
    std::uint64_t seed = 0;
    int cards = 1;
    bool cash = false;
  };
  enum class Status { Idle, Playing, Scored, Failed };

  virtual ~ChallengeBot() = default;
  // Starts playing `match`; a run still going is stopped first.
  virtual void Start(const Match& match) = 0;
  // Where the run is now; a finished run stays Scored or Failed until the next Start or Stop.
  virtual Status Poll() = 0;
  // The bot's score once Poll said Scored.
  virtual int Score() const = 0;
  // Ends the run if it is still going and forgets it (back to Idle).
  virtual void Stop() = 0;
};

}  // namespace daub
