#include "engine/RecycledMemory.h"

#include <array>
#include <new>
#include <vector>

namespace daub::detail {
namespace {

// Under the address sanitizer every block goes back to the heap, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif
#else
constexpr bool kRecycle = true;
#endif

constexpr std::size_t kGrain = 16;      // the heap's own alignment: every block keeps it
constexpr std::size_t kLargest = 1024;  // bigger blocks are rare and go to the heap as usual

using SpareBlocks = std::array<std::vector<void*>, kLargest / kGrain + 1>;

// Never destroyed: objects freed while the process exits still find their list.
SpareBlocks& Spares() {
  static auto* spares = new SpareBlocks();
  return *spares;
}

std::size_t SizeClass(std::size_t size) { return (size + kGrain - 1) / kGrain; }

}  // namespace

void* TakeRecycled(std::size_t size) {
  if (!kRecycle || size > kLargest) return ::operator new(size);
  std::vector<void*>& spare = Spares()[SizeClass(size)];
  if (spare.empty()) return ::operator new(SizeClass(size) * kGrain);
  void* memory = spare.back();
  spare.pop_back();
  return memory;
}

void GiveRecycled(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (!kRecycle || size > kLargest) {
    ::operator delete(memory);
    return;
  }
  std::vector<void*>& spare = Spares()[SizeClass(size)];
  try {
    spare.push_back(memory);
  } catch (const std::bad_alloc&) {
    ::operator delete(memory);
  }
}

}  // namespace daub::detail
