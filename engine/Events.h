// Multicast events with RAII subscriptions, and the event journal that tools read.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

// A subscription; unsubscribes when destroyed or reset. It may outlive its event.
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

// Handlers hear a raise in the order they subscribed. A handler subscribed while the event is
// being raised hears from the next raise on; one disconnected while it is being raised (by
// itself or by another handler) is not called again, not even later in the same raise, so its
// owner may go away at once. A handler may raise the same event again.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Subscriptions belong to one event: a copy would share them.
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  [[nodiscard]] Connection Subscribe(Handler handler) {
    auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
    state_->slots.push_back(slot);
    return Connection([weakState = std::weak_ptr<State>(state_), weakSlot = std::weak_ptr<Slot>(slot)] {
      const auto liveState = weakState.lock();
      const auto liveSlot = weakSlot.lock();
      if (liveState && liveSlot) liveState->Disconnect(liveSlot);
    });
  }
  void Raise(Args... args) const {
    // Held here: a handler may destroy the event's owner.
    const std::shared_ptr<State> state = state_;
    const Raising raising(*state);
    // Slots only leave the list once no raise is under way, so the first `count` stay put.
    const std::size_t count = state->slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      const std::shared_ptr<Slot> slot = state->slots[i];
      if (slot->connected) slot->handler(args...);
    }
  }
  std::size_t HandlerCount() const {
    return static_cast<std::size_t>(std::count_if(state_->slots.begin(), state_->slots.end(),
                                                  [](const auto& s) { return s->connected; }));
  }
  bool HasHandlers() const {
    return std::any_of(state_->slots.begin(), state_->slots.end(),
                       [](const auto& s) { return s->connected; });
  }

 private:
  struct Slot {
    Handler handler;
    bool connected = true;
  };
  struct State {
    std::vector<std::shared_ptr<Slot>> slots;
    int raising = 0;     // raises under way (a handler may raise again)
    bool stale = false;  // slots disconnected during a raise wait in the list

    void Disconnect(const std::shared_ptr<Slot>& slot) {
      slot->connected = false;
      if (raising > 0) {
        stale = true;
        return;
      }
      std::erase(slots, slot);
    }
    void Prune() {
      std::erase_if(slots, [](const auto& s) { return !s->connected; });
      stale = false;
    }
  };
  // Counts a raise under way and, when the last one ends, drops the slots it left behind.
  class Raising {
   public:
    explicit Raising(State& state) : state_(state) { ++state_.raising; }
    ~Raising() {
      if (--state_.raising == 0 && state_.stale) state_.Prune();
    }
    Raising(const Raising&) = delete;
    Raising& operator=(const Raising&) = delete;

   private:
    State& state_;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// What happened, for the automation driver's `events` (sounds, texts, platform calls...).
// Game components write here; nothing in the game reads it back.
class EventJournal {
 public:
  // Enough for every event of a whole match; a reader that never comes back costs no more.
  static constexpr std::size_t kDefaultLimit = 2000;

  void Record(nlohmann::json event) {
    if (enabled_) Keep(std::move(event));
  }
  // Builds the event only when the journal is kept: a simulation keeps none, and building the
  // JSON of every sound and text would cost it more than playing them.
  template <std::invocable MakeEvent>
  void Record(MakeEvent&& makeEvent) {
    if (enabled_) Keep(std::forward<MakeEvent>(makeEvent)());
  }
  // The events since the last Take, oldest first; when more came than the limit, the newest
  // ones after a {"dropped": N} that counts the older ones let go.
  std::vector<nlohmann::json> Take() {
    std::vector<nlohmann::json> out;
    out.reserve(events_.size() + 1);
    if (dropped_ > 0) out.push_back({{"dropped", std::exchange(dropped_, 0)}});
    for (auto& event : events_) out.push_back(std::move(event));
    events_.clear();
    return out;
  }
  const std::deque<nlohmann::json>& Peek() const { return events_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool Enabled() const { return enabled_; }
  // At least one event is kept.
  void SetLimit(std::size_t events) { limit_ = std::max<std::size_t>(events, 1); }

 private:
  void Keep(nlohmann::json event) {
    if (events_.size() == limit_) {
      events_.pop_front();
      ++dropped_;
    }
    events_.push_back(std::move(event));
  }

  bool enabled_ = true;
  std::size_t limit_ = kDefaultLimit;
  std::int64_t dropped_ = 0;
  std::deque<nlohmann::json> events_;
};

}  // namespace daub
