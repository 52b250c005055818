// The challenge bot of the desktop build: the human-like bot playing the seed in `daub sim`,
// run as a child process of this same program (the engine and the platform are one per
// process, so it cannot play in ours). Its JSON summary is read without waiting; no answer in
// time, a failed run or a summary that is not the one asked for make the run Failed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "os/ChildProcess.h"
#include "platform/tournament/ChallengeBot.h"

namespace daub {

class SimChallengeBot : public ChallengeBot {
 public:
  static constexpr double kDefaultTimeoutSeconds = 20.0;
  // A summary is well under a kilobyte; anything much longer is not one.
  static constexpr std::size_t kMaxOutput = 64 * 1024;
  static constexpr const char* kBot = "human";

  // `program` is this game's binary (SelfPath()).
  explicit SimChallengeBot(std::string program, double timeoutSeconds = kDefaultTimeoutSeconds);

  void Start(const Match& match) override;
  Status Poll() override;
  int Score() const override { return score_; }
  void Stop() override;

  // The child's arguments for `match`.
  static std::vector<std::string> Arguments(const Match& match);
  // The bot's score from `daub sim --json`'s output, if it is the summary of exactly `match`.
  static std::optional<int> ReadScore(const std::string& output, const Match& match);
  // How a finished run ends, from the score read from its summary (none: no summary of the
  // match): Scored with `score` set, or Failed, logged as a failure of the bot's `runner`
  // ("process", "worker").
  static Status Settle(std::optional<int> read, const char* runner, int& score);
  // How a run stopped for taking too long ends: Failed, logged.
  static Status TookTooLong();
  const ChildProcess& Process() const { return process_; }

 private:
  using Clock = std::chrono::steady_clock;

  std::string program_;
  std::chrono::duration<double> timeout_;
  ChildProcess process_;
  Match match_;
  Clock::time_point startedAt_;
  Status status_ = Status::Idle;
  int score_ = 0;
};

}  // namespace daub
