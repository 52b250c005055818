// Memory for scene objects, components and their lists: thousands are made and freed at every scene load and
// many more by spawners during play, so a freed block is kept by its size and handed to the next
// one made of that size instead of going back to the heap. Only where an object lives changes;
// nothing in the game reads addresses. Main thread only, as the engine.
#pragma once

#include <cstddef>

namespace daub::detail {

void* TakeRecycled(std::size_t size);
void GiveRecycled(void* memory, std::size_t size) noexcept;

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
