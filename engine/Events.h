// Multicast events with RAII subscriptions, and the event journal that tools read.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

// A subscription; unsubscribes when destroyed or reset.
class Connection {
 public:
  Connection() = default;
  explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
  Connection(Connection&& o) noexcept : disconnect_(std::exchange(o.disconnect_, nullptr)) {}
  Connection& operator=(Connection&& o) noexcept {
    if (this != &o) {
      Reset();
      disconnect_ = std::exchange(o.disconnect_, nullptr);
    }
    return *this;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { Reset(); }
  void Reset() {
    if (disconnect_) std::exchange(disconnect_, nullptr)();
  }
  bool Connected() const { return static_cast<bool>(disconnect_); }

 private:
  std::function<void()> disconnect_;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  [[nodiscard]] Connection Subscribe(Handler handler) {
    const int id = nextId_++;
    slots_->push_back({id, std::move(handler)});
    std::weak_ptr<std::vector<Slot>> weak = slots_;
    return Connection([weak, id] {
      if (auto slots = weak.lock()) std::erase_if(*slots, [id](const Slot& s) { return s.id == id; });
    });
  }
  // Handlers added or removed while raising take effect from the next raise.
  void Raise(Args... args) const {
    const auto snapshot = *slots_;
    for (const auto& s : snapshot) s.handler(args...);
  }
  std::size_t HandlerCount() const { return slots_->size(); }
  bool HasHandlers() const { return !slots_->empty(); }

 private:
  struct Slot {
    int id;
    Handler handler;
  };
  std::shared_ptr<std::vector<Slot>> slots_ = std::make_shared<std::vector<Slot>>();
  int nextId_ = 1;
};

// What happened, for the automation driver's `events` (sounds, texts, platform calls...).
// Game components write here; nothing in the game reads it back.
class EventJournal {
 public:
  void Record(nlohmann::json event) {
    if (enabled_) events_.push_back(std::move(event));
  }
  std::vector<nlohmann::json> Take() { return std::exchange(events_, {}); }
  const std::vector<nlohmann::json>& Peek() const { return events_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }

 private:
  bool enabled_ = true;
  std::vector<nlohmann::json> events_;
};

}  // namespace daub
