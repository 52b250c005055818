// Handles: weak references to scene objects and components that read as empty once their target
// is destroyed. A handle packs a slot index and a generation, so a reused slot never answers for
// an old handle.
#pragma once

#include <cstdint>
#include <vector>

namespace daub {

class Tracked;

namespace detail {
struct HandleSlot {
  Tracked* target = nullptr;
  std::uint32_t generation = 1;
};
// One table for the process: handles are plain values and outlive any single engine. Handles
// are resolved many times a frame, so the table is reachable inline.
struct HandleTable {
  std::vector<HandleSlot> slots;
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
  std::uint64_t untracks = 0;  // every Untrack ever: while it stands still, no handle changes its answer
};
inline HandleTable handleTable;
}  // namespace detail

class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  // From now on every handle to this object reads as empty (the memory may live a little longer).
  void Untrack();
  bool IsTracked() const { return tracked_; }
  std::uint32_t SlotIndex() const { return index_; }
  std::uint32_t SlotGeneration() const { return generation_; }

  // Looks a slot up; null when the generation no longer matches.
  static Tracked* Resolve(std::uint32_t index, std::uint32_t generation) {
    const auto& slots = detail::handleTable.slots;
    if (index >= slots.size()) return nullptr;
    const detail::HandleSlot& slot = slots[index];
    return slot.generation == generation ? slot.target : nullptr;
  }
  static std::size_t LiveCount();
  // Grows with every Untrack. A handle's answer changes only on an Untrack, so code that reads
  // many handles every frame may keep what they resolved to while this count stays the same.
  static std::uint64_t UntrackCount() { return detail::handleTable.untracks; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
  bool tracked_ = false;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T* target) {  // NOLINT(google-explicit-constructor): handles stand in for pointers
    if (target != nullptr && target->IsTracked()) {
      index_ = target->SlotIndex();
      generation_ = target->SlotGeneration();
    }
  }
  T* Get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Tracked::Resolve(index_, generation_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsEmpty() const { return Get() == nullptr; }
  void Reset() { generation_ = 0; }
  friend bool operator==(const Handle& a, const Handle& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;  // 0 never names a live object
};

}  // namespace daub
