// The challenge bot of the page: the same `daub sim` run as the desktop's child process, played
// by a second instance of the game in a Web Worker (a page has no child processes, and the
// engine and platform are one per instance). Its summary is read and checked exactly as the
// desktop reads its child's; no answer in time or a failed run make the run Failed. The worker
// is handed the match itself, not a command line: the page links no command-line parser (a
// sixth of its code).
#pragma once

#include <iosfwd>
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

  // The worker's side: plays the match a message names ({"seed", "cards", "cash"}) as
  // `daub sim --match-seed SEED --bot human --matches 1 --json` would and prints the same
  // summary; returns its exit status (2 for a message that names no match).
  static int RunInWorker(const std::string& message, std::ostream& out, std::ostream& err);

 private:
  int job_ = 0;
  Match match_;
  double startedAt_ = 0;
  Status status_ = Status::Idle;
  int score_ = 0;
};

}  // namespace daub
