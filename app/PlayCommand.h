// `daub play`: the game in a desktop window until the window is closed.
#pragma once

#include <string>

#include "boot/AppOptions.h"

namespace daub {

// With a `recordFile`, every match's input log is written there (see InputRecorder).
int RunPlay(const AppOptions& options, const std::string& recordFile = {});

}  // namespace daub
