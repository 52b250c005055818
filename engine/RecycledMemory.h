// Memory for scene objects and components: thousands are made and freed at every scene load and
// many more by spawners during play, so a freed block is kept by its size and handed to the next
// one made of that size instead of going back to the heap. Only where an object lives changes;
// nothing in the game reads addresses. Main thread only, as the engine.
#pragma once

#include <cstddef>

namespace daub::detail {

void* TakeRecycled(std::size_t size);
void GiveRecycled(void* memory, std::size_t size) noexcept;

}  // namespace daub::detail
