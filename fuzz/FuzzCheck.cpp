#include "fuzz/FuzzCheck.h"

#include <cstdio>
#include <cstdlib>

namespace daub::fuzz {

void Expect(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: property broken: %.*s\n", static_cast<int>(what.size()), what.data());
  std::fflush(stderr);
  std::abort();
}

}  // namespace daub::fuzz
