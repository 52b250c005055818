// The fuzz targets' own checks. A broken property is a finding like a crash: it is reported on
// standard error and the process aborts, so libFuzzer keeps the input and the replay test fails.
#pragma once

#include <string_view>

namespace daub::fuzz {

// Aborts with `what` when `holds` is false.
void Expect(bool holds, std::string_view what);

}  // namespace daub::fuzz
