// A list of components for one walk over a subtree, taken from a pool of spares and given back
// after: walks nest (a callback may start another), so each takes its own, and none allocates
// once warm.
#pragma once

#include <utility>
#include <vector>

namespace daub {

class Component;

class ScratchList {
 public:
  using Spares = std::vector<std::vector<Component*>>;
  explicit ScratchList(Spares& spares) : spares_(spares) {
    if (!spares_.empty()) {
      list = std::move(spares_.back());
      spares_.pop_back();
    }
  }
  ~ScratchList() {
    list.clear();
    spares_.push_back(std::move(list));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<Component*> list;

 private:
  Spares& spares_;
};

}  // namespace daub
