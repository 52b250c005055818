// How long ago this process was launched, for the start-up figure "first frame on screen".
// $DAUB_LAUNCH_TIME_NS (wall-clock nanoseconds, set by whoever launches us, e.g. the benchmark
// script) gives the exact moment; otherwise the kernel's record of the process start is used,
// which is good to about 10 ms.
#pragma once

namespace daub {

class LaunchClock {
 public:
  static double MillisecondsSinceLaunch();
};

}  // namespace daub
