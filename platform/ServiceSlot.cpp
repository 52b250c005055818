#include "platform/ServiceSlot.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/Log.h"

namespace daub {

void ReportEmptyServiceSlot(const char* name) {
  const std::string message = fmt::format(
      "No {} is installed: the program must install the one it wants before the game asks for it", name);
  Log::Error(message);
  // The log may have no sink (a fast simulation); the reason must still reach the terminal.
  std::fprintf(stderr, "daub: %s\n", message.c_str());
  std::abort();
}

}  // namespace daub
