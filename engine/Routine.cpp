/*
 * Drives coroutine frames by polling: a wait suspends its frame with its kind recorded in the
 * promise, and a later poll checks that wait and resumes the frame once it is over. Begin runs to
 * the first wait and has it stamped with a frame and deadline. While a nested routine waits, its
 * parent's promise owns it, so a poll walks down this chain to the innermost frame and works back
 * up as children finish.
 */
#include "engine/Routine.h"

#include <string>

#include "engine/Log.h"

namespace daub {

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown exception");
  }
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested) {
  // Emptying the temporary keeps its destructor from destroying the frame that the awaiter now
  // holds.
  Handle h = std::exchange(nested.handle_, {});
  return ChildAwaiter{h, this};
}

bool Routine::promise_type::ChildAwaiter::await_ready() const noexcept {
  if (!child) return true;
  child.resume();  // a nested routine runs at once until its first wait
  if (child.done()) {
    child.destroy();
    return true;
  }
  return false;
}

void Routine::promise_type::ChildAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  parent->kind = WaitKind::Child;
  parent->child = child;
}

Routine::promise_type::~promise_type() {
  if (child) child.destroy();  // children die first
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

WakeTimes Routine::Begin(const Time& now) {
  if (!handle_ || handle_.done()) return WakeTimes::EveryFrame();
  handle_.resume();
  if (handle_.done()) return WakeTimes::EveryFrame();
  return Stamp(handle_, now);
}

bool Routine::PollOther(const Time& now, WakeTimes& wake) {
  const Handle h = handle_;
  switch (PollHandle(h, now)) {
    case Outcome::Waiting:
      return false;
    case Outcome::Ran:
      wake = Stamp(h, now);
      return false;
    case Outcome::Finished:
      break;
  }
  return true;
}

Routine::Outcome Routine::PollHandle(Handle h, const Time& now) {
  auto& p = h.promise();
  bool ready = false;
  switch (p.kind) {
    case WaitKind::None:
      ready = true;
      break;
    case WaitKind::Frame:
      ready = now.frameCount > p.awaitedFrame;
      break;
    case WaitKind::Scaled:
      // The frame test makes even a wait of 0 seconds last until a later frame; the tolerance lets
      // a deadline of 1.0 pass at 0.999995.
      ready = now.frameCount > p.awaitedFrame && now.time + kTimerTolerance >= p.deadline;
      break;
    case WaitKind::Unscaled:
      ready = now.frameCount > p.awaitedFrame && now.unscaledTime + kTimerTolerance >= p.deadline;
      break;
    case WaitKind::Condition:
      ready = now.frameCount > p.awaitedFrame && (!p.condition || p.condition());
      break;
    case WaitKind::Child: {
      const Outcome child = PollHandle(p.child, now);
      if (child != Outcome::Finished) return child;
      p.child.destroy();
      p.child = {};
      ready = true;
      break;
    }
  }
  if (!ready) return Outcome::Waiting;
  // Cleared before the resume, because the routine may set a new condition and kind as it runs on
  // to its next wait.
  if (p.kind == WaitKind::Condition) p.condition = nullptr;
  p.kind = WaitKind::None;
  h.resume();
  return h.done() ? Outcome::Finished : Outcome::Ran;
}

}  // namespace daub
