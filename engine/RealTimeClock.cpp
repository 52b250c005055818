#include "engine/RealTimeClock.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace daub {

bool RealTimeClock::Advance(double elapsedSeconds, const std::function<bool()>& takeInput) {
  if (std::isfinite(elapsedSeconds) && elapsedSeconds > 0) owed_ += elapsedSeconds;
  const float step = engine_.fixedFrameTime;
  float last = static_cast<float>(std::min(owed_, kLongestFrameSeconds));
  if (owed_ > kLongestFrameSeconds) {
    // Leave one to two steps for the last frame, so that it is never a sliver of a frame.
    const double owedSteps = std::floor(owed_ / static_cast<double>(step)) - 1;
    const int catchUp = static_cast<int>(std::min<double>(owedSteps, kMostCatchUpFramesPerCall));
    StepUndrawn(step, catchUp);
    last = catchUp < owedSteps ? step : static_cast<float>(owed_);
  }
  if (!takeInput()) return false;
  engine_.Step(last);
  owed_ -= static_cast<double>(last);
  return true;
}

void RealTimeClock::StepUndrawn(float dt, int frames) {
  FrameDrawer* drawer = engine_.Drawer();
  engine_.SetDrawer(nullptr);
  for (int i = 0; i < frames; ++i) {
    engine_.Step(dt);
    // The game is given the frame time as a float: what it got is what is paid off.
    owed_ -= static_cast<double>(dt);
  }
  engine_.SetDrawer(drawer);
}

}  // namespace daub
