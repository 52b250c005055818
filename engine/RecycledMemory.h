// Memory for scene objects, components and their lists: thousands are made and freed at every
// scene load and many more by spawners during play, so a freed block is kept by its size and
// handed to the next one made of that size instead of going back to the heap. Only where an
// object lives changes; nothing in the game reads addresses. Main thread only, as the engine.
// Taking and giving are a few instructions each, so they are inline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

namespace daub::detail {

// Under the address sanitizer every block goes back to the heap, so a use after free is caught.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kRecycle = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kRecycle = false;
#else
inline constexpr bool kRecycle = true;
#endif
#else
inline constexpr bool kRecycle = true;
#endif

inline constexpr std::size_t kRecycleGrain = 16;       // the heap's own alignment: every block keeps it
inline constexpr std::size_t kLargestRecycled = 1024;  // bigger blocks are rare and go to the heap

// The spare blocks of each size class, a list threaded through the blocks themselves (each block
// holds the next). Plain pointers: there from the start, and still there while the process exits.
inline void* spareBlocks[kLargestRecycled / kRecycleGrain + 1] = {};

// Every block is at least one grain, so it can hold the pointer to the next.
inline std::size_t RecycleClass(std::size_t size) {
  return (std::max(size, std::size_t{1}) + kRecycleGrain - 1) / kRecycleGrain;
}

inline void* TakeRecycled(std::size_t size) {
  if (!kRecycle || size > kLargestRecycled) return ::operator new(size);
  const std::size_t sizeClass = RecycleClass(size);
  void* block = spareBlocks[sizeClass];
  if (block == nullptr) return ::operator new(sizeClass* kRecycleGrain);
  std::memcpy(&spareBlocks[sizeClass], block, sizeof(void*));
  return block;
}

inline void GiveRecycled(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (!kRecycle || size > kLargestRecycled) {
    ::operator delete(memory);
    return;
  }
  const std::size_t sizeClass = RecycleClass(size);
  std::memcpy(memory, &spareBlocks[sizeClass], sizeof(void*));
  spareBlocks[sizeClass] = memory;
}

// For the lists an object keeps (its children, its components): they come and go with their
// objects, so their blocks are recycled the same way.
template <class T>
struct RecycledAllocator {
  using value_type = T;
  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) { return static_cast<T*>(TakeRecycled(n * sizeof(T))); }
  void deallocate(T* memory, std::size_t n) noexcept { GiveRecycled(memory, n * sizeof(T)); }
  friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) { return true; }
};

}  // namespace daub::detail
