// The challenge bot of the page: the same `daub sim` run as the desktop's child process, played
// by a second instance of the game in a Web Worker (a page has no child processes, and the
// engine and platform are one per instance). Its summary is read and checked exactly as the
// desktop reads its child's; no answer in time or a failed run make the run Failed.
#pragma once

#include <string>

#include "platform/tournament/ChallengeBot.h"

namespace daub {

class WorkerChallengeBot : public ChallengeBot {
 public:
  static constexpr double kTimeoutMilliseconds = 20000;

  void Start(const Match& match) override;
  Status Poll() override;
  int Score() const override { return score_; }
  void Stop() override;

 private:
  int job_ = 0;
  Match match_;
  double startedAt_ = 0;
  Status status_ = Status::Idle;
  int score_ = 0;
};

}  // namespace daub
