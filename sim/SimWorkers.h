// Spreads the matches of a simulation over worker processes: the same binary, started again as
// `daub sim --worker FIRST:COUNT` with the run's options, one engine per process (the game's
// managers are static). Each worker writes one JSON row per match on its standard output; the
// rows are merged in match order, so the result is the same for any number of workers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sim/SimRow.h"

namespace daub {

class SimWorkers {
 public:
  // `arguments` are the worker's command line after the program name, without --worker.
  // `progress` is called with the number of rows so far whenever some arrive. Throws
  // std::runtime_error when a worker cannot start, fails or sends something that is not a row.
  static std::vector<SimRow> Run(const std::vector<std::string>& arguments, std::int64_t matches, int jobs,
                                 const std::function<void(std::int64_t)>& progress);
};

}  // namespace daub
