// `daub snapshot`: opens a scene headless, steps it for a while and writes the frame as a PNG.
#pragma once

#include <string>

#include "app/core/AppOptions.h"

namespace daub {

struct SnapshotOptions {
  std::string scene = "Init";
  double seconds = 0;
  std::string out;
};

int RunSnapshot(const AppOptions& options, const SnapshotOptions& snapshot);

}  // namespace daub
