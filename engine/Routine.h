// Timed routines: C++20 coroutines owned by a component. A routine runs synchronously until its
// first wait; every wait is polled state, so stopping a routine has nothing to unhook. The frame
// is owned by the Routine value and destroyed with it; nested routines die child first.
//
//   Routine FadeCo() { co_await WaitSeconds{1.5f}; Hide(); }
//   StartRoutine(FadeCo());
//
// Write routines as member functions or free functions taking their arguments by value; never as
// lambdas with captures (the captures die with the closure, not with the coroutine frame).
//
// A wait only records what it waits for; whoever ran the routine stamps it with the time and
// frame it ran at (the same values the wait would have read), and learns from it when the
// routine may be due again, so that a routine waiting for a time not yet reached costs a compare.
#pragma once

#include <algorithm>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

#include "engine/RecycledMemory.h"
#include "engine/Time.h"

namespace daub {

// Waits on seconds allow for the rounding of summed frame times (60 x 1/60 s is not exactly 1).
inline constexpr double kTimerTolerance = 1e-5;

// The times, scaled and unscaled, before which a timer is certainly not due. A timer due on one
// clock waits at infinity on the other; one tested every frame waits at minus infinity on both.
struct WakeTimes {
  double scaled = std::numeric_limits<double>::infinity();
  double unscaled = std::numeric_limits<double>::infinity();

  static WakeTimes EveryFrame() {
    return {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  }
  // The same test the waits make, so that passing a timer by never differs from polling it.
  bool MayBeDue(const Time& now) const {
    return now.time + kTimerTolerance >= scaled || now.unscaledTime + kTimerTolerance >= unscaled;
  }
  void Lower(const WakeTimes& other) {
    scaled = std::min(scaled, other.scaled);
    unscaled = std::min(unscaled, other.unscaled);
  }
};

// Resume on the next frame.
struct NextFrame {};
// Resume on the first frame on which at least `seconds` of scaled time passed since the wait began.
struct WaitSeconds {
  float seconds = 0;
};
// The same on unscaled (real) time, untouched by the time scale.
struct WaitRealSeconds {
  float seconds = 0;
};
// Resume on the first frame on which the condition holds (tested once per frame).
struct WaitUntil {
  std::function<bool()> condition;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Frame, Scaled, Unscaled, Condition, Child };

  struct promise_type {
    WaitKind kind = WaitKind::None;
    float seconds = 0;  // of a wait on time, until it is stamped with its deadline
    double deadline = 0;
    std::int64_t awaitedFrame = 0;
    std::function<bool()> condition;
    Handle child;  // owned: destroyed before this frame

    // Frames are made and freed by the hundred in a match: their memory is reused by size.
    static void* operator new(std::size_t size) { return detail::TakeRecycled(size); }
    static void operator delete(void* memory, std::size_t size) noexcept {
      detail::GiveRecycled(memory, size);
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame) noexcept {
      kind = WaitKind::Frame;
      return {};
    }
    std::suspend_always await_transform(WaitSeconds w) noexcept {
      kind = WaitKind::Scaled;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitRealSeconds w) noexcept {
      kind = WaitKind::Unscaled;
      seconds = w.seconds;
      return {};
    }
    std::suspend_always await_transform(WaitUntil w) {
      kind = WaitKind::Condition;
      condition = std::move(w.condition);
      return {};
    }
    // co_await a nested routine: it starts at once and the parent waits until it ends.
    struct ChildAwaiter {
      Handle child;
      promise_type* parent;
      bool await_ready() const noexcept;
      void await_suspend(std::coroutine_handle<>) noexcept;
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& nested);

    ~promise_type();
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs until the first wait (used by StartRoutine); returns when it may be due again.
  WakeTimes Begin(const Time& now);
  // Resumes the routine (or its innermost child) if its wait is over. Returns true when finished;
  // otherwise, when it ran, sets `wake` to when it may be due again.
  bool Poll(const Time& now, WakeTimes& wake) {
    const Handle h = handle_;
    if (!h || h.done()) return true;
    promise_type& p = h.promise();
    // Most routines wait a frame at a time: tested first, without a jump table.
    if (p.kind == WaitKind::Frame) [[likely]] {
      if (now.frameCount <= p.awaitedFrame) return false;
    } else if (p.kind == WaitKind::Scaled) {
      if (now.frameCount <= p.awaitedFrame || now.time + kTimerTolerance < p.deadline) return false;
    } else if (p.kind == WaitKind::Unscaled) {
      if (now.frameCount <= p.awaitedFrame || now.unscaledTime + kTimerTolerance < p.deadline) return false;
    } else {
      return PollOther(now, wake);
    }
    p.kind = WaitKind::None;
    h.resume();
    if (h.done()) return true;
    wake = Stamp(h, now);
    return false;
  }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  enum class Outcome { Waiting, Ran, Finished };
  bool PollOther(const Time& now, WakeTimes& wake);
  // Resumes `h` (or its innermost child) if its wait is over; a parent whose child finished
  // runs on at once.
  static Outcome PollHandle(Handle h, const Time& now);
  // Gives the wait just begun by `h` (or its innermost child) its frame and deadline.
  static WakeTimes Stamp(Handle h, const Time& now) {
    if (h.promise().kind == WaitKind::Frame) [[likely]] {
      h.promise().awaitedFrame = now.frameCount;
      return WakeTimes::EveryFrame();
    }
    while (h.promise().kind == WaitKind::Child) h = h.promise().child;
    promise_type& p = h.promise();
    p.awaitedFrame = now.frameCount;
    if (p.kind == WaitKind::Scaled) {
      p.deadline = now.time + static_cast<double>(p.seconds);
      return {p.deadline, std::numeric_limits<double>::infinity()};
    }
    if (p.kind == WaitKind::Unscaled) {
      p.deadline = now.unscaledTime + static_cast<double>(p.seconds);
      return {std::numeric_limits<double>::infinity(), p.deadline};
    }
    return WakeTimes::EveryFrame();
  }
  Handle handle_;
};

using RoutineId = std::uint64_t;

}  // namespace daub
