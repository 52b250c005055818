// `daub sim`: plays whole matches with a bot, headless and fast, and prints their statistics.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "boot/AppOptions.h"
#include "replay/MatchStart.h"
#include "sim/SimOptions.h"
#include "sim/SimRow.h"

namespace daub {

class SimCommand {
 public:
  // Returns the exit status: 0, 1 when the run failed, 2 for bad options.
  static int Run(const AppOptions& options, const SimOptions& sim, std::ostream& out, std::ostream& err);
  // The start of match `index` of a run.
  static MatchStart StartOf(const AppOptions& options, const SimOptions& sim, std::int64_t index);
  // The start of a match on `seed`, as match `index` of a run names it.
  static MatchStart StartOfSeed(const AppOptions& options, const SimOptions& sim, std::uint64_t seed,
                                std::int64_t index);
  // Plays match `index` of a run in this process (with --par, the index counts a seed's runs).
  static SimRow PlayOne(const AppOptions& options, const SimOptions& sim, std::int64_t index);
  // Empty when the options make a run, else why not.
  static std::string Check(const SimOptions& sim);

 private:
  static std::string CheckPar(const SimOptions& sim);
  static int RunPar(const AppOptions& options, const SimOptions& sim, std::ostream& out, std::ostream& err);
};

}  // namespace daub
