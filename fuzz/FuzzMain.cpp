// The libFuzzer entry of one target, chosen at build time by DAUB_FUZZ_TARGET.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {

daub::fuzz::FuzzEntry entry = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const daub::fuzz::FuzzTarget* target = daub::fuzz::FindFuzzTarget(DAUB_FUZZ_TARGET);
  if (target == nullptr) {
    std::fprintf(stderr, "no fuzz target named %s\n", DAUB_FUZZ_TARGET);
    std::abort();
  }
  entry = target->entry;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return entry(data, size);
}
