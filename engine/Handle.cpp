#include "engine/Handle.h"

namespace daub {
namespace {

struct Slot {
  Tracked* target = nullptr;
  std::uint32_t generation = 1;
};

// One table for the process: handles are plain values and outlive any single engine.
struct SlotTable {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Tracked::Tracked() {
  auto& t = Table();
  if (!t.free.empty()) {
    index_ = t.free.back();
    t.free.pop_back();
  } else {
    index_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& slot = t.slots[index_];
  slot.target = this;
  generation_ = slot.generation;
  tracked_ = true;
  ++t.live;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() {
  if (!tracked_) return;
  auto& t = Table();
  Slot& slot = t.slots[index_];
  slot.target = nullptr;
  // Generation 0 is reserved for empty handles, so skip it on wrap-around.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  t.free.push_back(index_);
  tracked_ = false;
  --t.live;
}

Tracked* Tracked::Resolve(std::uint32_t index, std::uint32_t generation) {
  auto& t = Table();
  if (index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[index];
  return slot.generation == generation ? slot.target : nullptr;
}

std::size_t Tracked::LiveCount() { return Table().live; }

}  // namespace daub
