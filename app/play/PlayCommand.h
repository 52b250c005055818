// `daub play`: the game in a desktop window until the window is closed.
#pragma once

#include "app/core/AppOptions.h"

namespace daub {

int RunPlay(const AppOptions& options);

}  // namespace daub
