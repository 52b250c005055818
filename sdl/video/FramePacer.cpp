#include "sdl/video/FramePacer.h"

#include <algorithm>
#include <thread>

namespace daub {

double FramePacer::Tick(int targetFrameRate) {
  if (!started_) {
    started_ = true;
    last_ = Clock::now();
    due_ = last_;
    return 0;
  }
  if (targetFrameRate > 0) {
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
    due_ += period;
    const auto now = Clock::now();
    if (due_ > now) {
      std::this_thread::sleep_until(due_);
    } else if (now - due_ > period) {
      due_ = now;  // fell behind: do not sprint to catch up
    }
  }
  const auto now = Clock::now();
  const double delta = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  return std::max(delta, 0.0);
}

}  // namespace daub
