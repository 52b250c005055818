// Time as the game sees it. Game logic reads these values, never the wall clock.
#pragma once

#include <cstdint>

namespace daub {

struct Time {
  float deltaTime = 0;          // scaled frame time
  float unscaledDeltaTime = 0;  // real (or fixed) frame time
  float timeScale = 1;
  float timeSinceLevelLoad = 0;  // scaled time since the open scene was loaded
  double time = 0;               // scaled time since start-up
  double unscaledTime = 0;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;  // requested by the game; the desktop loop honours it
};

}  // namespace daub
