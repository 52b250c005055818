#include "os/SelfPath.h"

namespace daub {

std::filesystem::path SelfPath() {
  std::error_code ec;
  auto path = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : path;
}

}  // namespace daub
