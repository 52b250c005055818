// Timed routines: C++20 coroutines owned by a component. A routine runs synchronously until its
// first wait; every wait is polled state, so stopping a routine has nothing to unhook. The frame
// is owned by the Routine value and destroyed with it; nested routines die child first.
//
//   Routine FadeCo() { co_await WaitSeconds{1.5f}; Hide(); }
//   StartRoutine(FadeCo());
//
// Write routines as member functions or free functions taking their arguments by value; never as
// lambdas with captures (the captures die with the closure, not with the coroutine frame).
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace daub {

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
    double deadline = 0;
    std::int64_t awaitedFrame = 0;
    std::function<bool()> condition;
    Handle child;  // owned: destroyed before this frame

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitSeconds w);
    std::suspend_always await_transform(WaitRealSeconds w);
    std::suspend_always await_transform(WaitUntil w);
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
  // Runs until the first wait (used by StartRoutine).
  void Begin();
  // Resumes the routine (or its innermost child) if its wait is over. Returns true when finished.
  bool Poll(double scaledNow, double unscaledNow, std::int64_t frame);

 private:
  explicit Routine(Handle h) : handle_(h) {}
  static bool PollHandle(Handle h, double scaledNow, double unscaledNow, std::int64_t frame);
  Handle handle_;
};

using RoutineId = std::uint64_t;

}  // namespace daub
