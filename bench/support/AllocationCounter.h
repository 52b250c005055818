// Benchmarks that promise no allocation per frame count them: the program that links
// AllocationCounter.cpp replaces the global allocation functions with ones that count.
#pragma once

#include <cstdint>

namespace daub::bench {

// Heap allocations made so far by the whole program.
std::uint64_t AllocationCount();

}  // namespace daub::bench
