// A value that sleeping components read from outside their own subtree (a static of another
// class, a manager's flag, the screen): a sleeper cannot see it change, so the value itself
// wakes the components that said they read it whenever it is set to something new. Setting the
// value it already holds costs a compare. Main thread only, as the engine.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

template <class T>
class WatchedValue {
 public:
  WatchedValue() = default;
  explicit WatchedValue(T value) : value_(std::move(value)) {}
  WatchedValue(const WatchedValue&) = delete;
  WatchedValue(WatchedValue&&) = delete;
  ~WatchedValue() = default;
  // Takes the other's value (as in `a = b = false`); the readers stay each one's own.
  WatchedValue& operator=(const WatchedValue& other) { return *this = other.value_; }
  WatchedValue& operator=(WatchedValue&&) = delete;
  WatchedValue& operator=(const T& value) {
    if (value == value_) return *this;
    value_ = value;
    WakeReaders();
    return *this;
  }
  const T& Get() const { return value_; }
  operator const T&() const { return value_; }  // read as the value it holds

  // `reader` reads this value and may sleep meanwhile: each new value wakes it. Asked again for
  // the same reader, it is kept once. A reader that goes is forgotten.
  void AddReader(Component& reader) const {
    const Handle<Component> handle(&reader);
    if (std::find(readers_.begin(), readers_.end(), handle) == readers_.end()) readers_.push_back(handle);
  }

 private:
  void WakeReaders() const {
    std::erase_if(readers_, [](const Handle<Component>& reader) { return reader.IsEmpty(); });
    // Copied: a woken reader may add another.
    const std::vector<Handle<Component>> readers = readers_;
    for (const auto& reader : readers) {
      if (Component* c = reader.Get()) c->WakeUp();
    }
  }

  T value_{};
  // Who reads it is no part of the value: a const value can still be watched.
  mutable std::vector<Handle<Component>> readers_;
};

}  // namespace daub
