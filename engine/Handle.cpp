/*
 * Claims a slot in the process-wide table as an object is constructed, the last freed one first,
 * and releases it on Untrack or destruction.
 */
#include "engine/Handle.h"

namespace daub {
namespace {
detail::HandleTable& Table() { return detail::handleTable; }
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
  // Bound only after the push_back, which may move the slots.
  detail::HandleSlot& slot = t.slots[index_];
  slot.target = this;
  generation_ = slot.generation;
  tracked_ = true;
  ++t.live;
}

Tracked::~Tracked() { Untrack(); }

void Tracked::Untrack() {
  // The destructor calls this again after an explicit Untrack; a second pass would put the index
  // on the free list twice.
  if (!tracked_) return;
  auto& t = Table();
  detail::HandleSlot& slot = t.slots[index_];
  slot.target = nullptr;
  // Generation 0 is reserved for empty handles, so skip it on wrap-around.
  slot.generation = slot.generation + 1 == 0 ? 1 : slot.generation + 1;
  // The next object takes this index with the raised generation, say 2 after 1.
  t.free.push_back(index_);
  tracked_ = false;
  --t.live;
  ++t.untracks;
}

std::size_t Tracked::LiveCount() { return Table().live; }

}  // namespace daub
