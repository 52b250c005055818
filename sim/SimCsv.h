// One CSV row per simulated match: its index and seed, the total, every ledger counter, the
// boosters used by kind, taps and frames.
#pragma once

#include <ostream>
#include <vector>

#include "sim/SimRow.h"

namespace daub {

class SimCsv {
 public:
  static void Write(std::ostream& out, const std::vector<SimRow>& rows);
};

}  // namespace daub
