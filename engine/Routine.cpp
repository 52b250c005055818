#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {
namespace {
// Waits on seconds allow for the rounding of summed frame times (60 x 1/60 s is not exactly 1).
constexpr double kTimeTolerance = 1e-5;

const Time& Now() { return Engine::Current().GetTime(); }
}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Log::Error("Routine failed with an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  kind = WaitKind::Frame;
  awaitedFrame = Now().frameCount;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  kind = WaitKind::Scaled;
  awaitedFrame = Now().frameCount;
  deadline = Now().time + static_cast<double>(w.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  kind = WaitKind::Unscaled;
  awaitedFrame = Now().frameCount;
  deadline = Now().unscaledTime + static_cast<double>(w.seconds);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) {
  kind = WaitKind::Condition;
  awaitedFrame = Now().frameCount;
  condition = std::move(w.condition);
  return {};
}

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& nested) {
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

void Routine::Begin() {
  if (handle_ && !handle_.done()) handle_.resume();
}

bool Routine::Poll(double scaledNow, double unscaledNow, std::int64_t frame) {
  if (!handle_) return true;
  if (handle_.done()) return true;
  return PollHandle(handle_, scaledNow, unscaledNow, frame);
}

bool Routine::PollHandle(Handle h, double scaledNow, double unscaledNow, std::int64_t frame) {
  auto& p = h.promise();
  bool ready = false;
  switch (p.kind) {
    case WaitKind::None:
      ready = true;
      break;
    case WaitKind::Frame:
      ready = frame > p.awaitedFrame;
      break;
    case WaitKind::Scaled:
      ready = frame > p.awaitedFrame && scaledNow + kTimeTolerance >= p.deadline;
      break;
    case WaitKind::Unscaled:
      ready = frame > p.awaitedFrame && unscaledNow + kTimeTolerance >= p.deadline;
      break;
    case WaitKind::Condition:
      ready = frame > p.awaitedFrame && (!p.condition || p.condition());
      break;
    case WaitKind::Child:
      if (PollHandle(p.child, scaledNow, unscaledNow, frame)) {
        p.child.destroy();
        p.child = {};
        ready = true;
      }
      break;
  }
  if (!ready) return false;
  p.kind = WaitKind::None;
  p.condition = nullptr;
  h.resume();
  return h.done();
}

}  // namespace daub
