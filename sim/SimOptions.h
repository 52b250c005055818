// What `daub sim` was asked to do.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace daub {

struct SimOptions {
  static constexpr std::int64_t kMaxMatches = 100'000'000;
  static constexpr int kMaxJobs = 256;

  std::int64_t matches = 0;
  std::string bot;
  std::string rules = "1Card";
  std::optional<bool> cash;  // absent: the match record has no cash flag
  // The one match to play, as the local platform's lobby would seed it (a challenge's bot).
  std::optional<std::uint64_t> matchSeed;
  int jobs = 1;
  bool json = false;
  bool check = false;     // check every match's invariants (InvariantChecker)
  std::string histogram;  // SVG file, or empty
  std::string csv;        // CSV file, or empty
  // Par scores (--par --seeds FIRST..LAST --runs K): each seed's perfect-bot score and the
  // median of K human-bot runs, instead of --matches and --bot.
  bool par = false;
  std::uint64_t parFirst = 0;
  std::uint64_t parLast = 0;
  int runs = 1;
  // A worker process plays matches [first, first + count) of the run and writes their rows.
  std::optional<std::int64_t> workerFirst;
  std::int64_t workerCount = 0;
};

}  // namespace daub
