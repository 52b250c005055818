// `daub drive`: the automation driver on standard input and output.
#pragma once

#include <iosfwd>
#include <string>

#include "boot/AppOptions.h"

namespace daub {

struct DriveOptions {
  bool window = false;  // show the game in a window while driving
  std::string record;   // write each match's input log here (empty: none)
};

int RunDrive(const AppOptions& options, const DriveOptions& driveOptions, std::istream& in,
             std::ostream& out);

}  // namespace daub
