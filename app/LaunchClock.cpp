#include "app/LaunchClock.h"

#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace daub {
namespace {

// Seconds since boot at which this process started (field 22 of /proc/self/stat), or -1.
double StartSinceBoot() {
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1;
  // The command name may hold spaces; fields are counted after its closing parenthesis.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  return -1;
}

}  // namespace

double LaunchClock::MillisecondsSinceLaunch() {
  if (const char* launched = std::getenv("DAUB_LAUNCH_TIME_NS"); launched != nullptr && launched[0] != '\0') {
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return static_cast<double>(now - std::strtoll(launched, nullptr, 10)) / 1e6;
  }
  timespec boot{};
  const double start = StartSinceBoot();
  if (start < 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return -1;
  return (static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 - start) * 1000.0;
}

}  // namespace daub
