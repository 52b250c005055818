// The running program's own file, to start another copy of it or find what lies beside it.
#pragma once

#include <filesystem>

namespace daub {

// Empty when the system cannot tell.
std::filesystem::path SelfPath();

}  // namespace daub
