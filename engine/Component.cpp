#include "engine/Component.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (destroying_ || object_ == nullptr) return;
  object_->MarkChanged();
  Engine& engine = GetEngine();
  if (enabled) {
    engine.scheduler_.AddStartCandidate(*this);
    engine.scheduler_.Unpark(*this);
  }
  if (!object_->ActiveInHierarchy() || !engine.Waking()) return;
  if (enabled) {
    if (!awoken_) engine.WakeComponent(*this);
    engine.DeliverEnable(*this);
  } else {
    engine.DeliverDisable(*this);
  }
}

void Component::SleepUntilChanged() {
#if DAUB_SLEEPING
  if (destroying_ || object_ == nullptr) return;
  GetEngine().scheduler_.Sleep(*this, false, true);
#endif
}

void Component::SleepUntilWoken(bool orKey) {
#if DAUB_SLEEPING
  if (destroying_ || object_ == nullptr) return;
  GetEngine().scheduler_.Sleep(*this, orKey, false);
#else
  (void)orKey;
#endif
}

void Component::SleepUntilKeyOrChanged() {
#if DAUB_SLEEPING
  if (destroying_ || object_ == nullptr) return;
  GetEngine().scheduler_.Sleep(*this, true, true);
#endif
}

void Component::WakeUp() {
  if (schedule_.Sleeping() && object_ != nullptr) GetEngine().scheduler_.WakeSleeper(*this);
}

std::uint32_t Component::IndexType() const {
  // Once per component; the list holds one entry per component type the program has made. A
  // type's type_info is nearly always one object, so its address is looked up first: comparing
  // type_infos compares their names, a string compare for each type passed on the way.
  static std::vector<const std::type_info*> types;
  static std::unordered_map<const std::type_info*, std::uint32_t> byAddress;
  const std::type_info* type = &typeid(*this);
  if (const auto found = byAddress.find(type); found != byAddress.end()) {
    typeIndex_ = found->second;
    return found->second;
  }
  std::uint32_t i = 0;
  while (i < types.size() && *types[i] != *type) ++i;
  if (i == types.size()) types.push_back(type);
  byAddress.emplace(type, i);
  typeIndex_ = i;
  return i;
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.Valid()) return 0;
  if (destroying_ || object_ == nullptr || !object_->ActiveInHierarchy()) {
    // As in any mature engine, a routine cannot start on an inactive object.
    Log::Warning("Routine not started: its object is inactive or destroyed");
    return 0;
  }
  const RoutineId id = nextRoutineId_++;
  routines_.push_back({id, std::move(routine), {}});
  ++timerEdits_;
  GetEngine().scheduler_.AddTimed(*this);
  // Run synchronously until the first wait; look the entry up again, the vector may grow.
  const std::size_t index = routines_.size() - 1;
  ++timerBusy_;
  const WakeTimes wake = routines_[index].routine.Begin(GetEngine().GetTime());
  --timerBusy_;
  for (auto& e : routines_) {
    if (e.id != id) continue;
    if (e.routine.Done()) {
      MarkStopped(e);
    } else {
      e.wake = wake;
      wake_.Lower(wake);
    }
  }
  if (timerBusy_ == 0) PurgeRoutines();
  return id;
}

void Component::StopRoutine(RoutineId id) {
  for (auto& e : routines_) {
    if (e.id == id) MarkStopped(e);
  }
  if (timerBusy_ == 0) PurgeRoutines();
}

void Component::StopAllRoutines() {
  for (auto& e : routines_) MarkStopped(e);
  if (timerBusy_ == 0) PurgeRoutines();
}

bool Component::IsRoutineRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [id](const RoutineEntry& e) { return id != 0 && e.id == id; });
}

std::size_t Component::RunningRoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const RoutineEntry& e) { return !e.Stopped(); }));
}

void Component::MarkStopped(RoutineEntry& entry) {
  entry.id = 0;
  anyRoutineStopped_ = true;
  ++timerEdits_;
}

void Component::PurgeRoutines() {
  // Frames are destroyed only here, never while one of them is being resumed. Most frames
  // stop nothing, and then there is nothing to look for.
  if (!anyRoutineStopped_) return;
  anyRoutineStopped_ = false;
  std::erase_if(routines_, [](const RoutineEntry& e) { return e.Stopped(); });
}

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
  if (destroying_) return;
  invokes_.push_back(
      {name, GetEngine().GetTime().time + static_cast<double>(delay), 0, false, false, std::move(fn)});
  ++timerEdits_;
  wake_.scaled = std::min(wake_.scaled, invokes_.back().due);
  GetEngine().scheduler_.AddTimed(*this);
}

void Component::InvokeRepeating(const std::string& name, float firstDelay, float period,
                                std::function<void()> fn) {
  if (destroying_) return;
  invokes_.push_back({name, GetEngine().GetTime().time + static_cast<double>(firstDelay), period, true, false,
                      std::move(fn)});
  ++timerEdits_;
  wake_.scaled = std::min(wake_.scaled, invokes_.back().due);
  GetEngine().scheduler_.AddTimed(*this);
}

void Component::CancelInvoke(const std::string& name) {
  for (auto& e : invokes_) {
    if (e.name == name) {
      e.cancelled = true;
      anyInvokeCancelled_ = true;
      ++timerEdits_;
    }
  }
}

void Component::CancelAllInvokes() {
  for (auto& e : invokes_) e.cancelled = true;
  anyInvokeCancelled_ = !invokes_.empty();
  ++timerEdits_;
}

bool Component::IsInvoking(const std::string& name) const {
  return std::any_of(invokes_.begin(), invokes_.end(),
                     [&](const InvokeEntry& e) { return e.name == name && !e.cancelled; });
}

bool Component::EndOnlyRoutineStep(const Time& now, bool finished, WakeTimes next) {
  if (finished) {
    MarkStopped(routines_[0]);
    next = {};
  } else {
    routines_[0].wake = next;
  }
  if (routines_.size() == 1 && invokes_.empty()) return EndStep(&next);
  // It started timers: calls among them are due in this pass as well.
  if (!invokes_.empty()) StepInvokes(now, next);
  return EndStep(nullptr);
}

bool Component::StepAllTimers(const Time& now) {
  // A component being destroyed, or left without timers, only waits to be taken off the list.
  if (destroying_ || !HasTimers()) return false;
  ++timerBusy_;
  // When this component may be due next, gathered on the way; a timer stopped after it was
  // counted leaves it lower than need be, which is harmless.
  WakeTimes wake;
  bool gathered = true;
  // Take the end first: routines started during this pass begin resuming next frame. The list
  // only grows while timers run (stopped entries are purged afterwards).
  const std::size_t routineCount = routines_.size();
  for (std::size_t i = 0; i < routineCount; ++i) {
    if (routines_[i].Stopped()) continue;
    if (destroying_ || !object_->ActiveInHierarchy()) {
      gathered = false;
      break;
    }
    if (routines_[i].wake.MayBeDue(now)) {
      WakeTimes next = routines_[i].wake;
      const bool finished = routines_[i].routine.Poll(now, next);
      // Looked up again: the routine may have started others and grown the list.
      RoutineEntry& entry = routines_[i];
      if (finished) {
        MarkStopped(entry);
        continue;
      }
      entry.wake = next;
    }
    wake.Lower(routines_[i].wake);
  }
  const std::size_t invokeCount = invokes_.size();
  if (invokeCount != 0) StepInvokes(now, wake);
  // Timers started during the pass were not gathered.
  gathered = gathered && routines_.size() == routineCount && invokes_.size() == invokeCount;
  return EndStep(gathered ? &wake : nullptr);
}

bool Component::EndStep(const WakeTimes* gathered) {
  if (--timerBusy_ == 0) PurgeRoutines();
  if (anyInvokeCancelled_) {
    anyInvokeCancelled_ = false;
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
  }
  if (gathered != nullptr) {
    wake_ = *gathered;
  } else {
    RefreshWake();
  }
  return HasTimers();
}

void Component::StepInvokes(const Time& now, WakeTimes& wake) {
  const std::size_t invokeCount = invokes_.size();
  for (std::size_t i = 0; i < invokeCount; ++i) {
    if (invokes_[i].cancelled || destroying_) continue;
    if (now.time + kTimerTolerance >= invokes_[i].due) {
      if (invokes_[i].repeating) {
        invokes_[i].due += std::max(static_cast<double>(invokes_[i].period), 1e-4);
      } else {
        invokes_[i].cancelled = true;
        anyInvokeCancelled_ = true;
      }
      // Copy: the handler may add invokes and grow the vector.
      auto fn = invokes_[i].fn;
      if (fn) fn();
    }
    if (!invokes_[i].cancelled) wake.scaled = std::min(wake.scaled, invokes_[i].due);
  }
}

void Component::RefreshWake() {
  WakeTimes wake;
  for (const auto& e : routines_) {
    if (!e.Stopped()) wake.Lower(e.wake);
  }
  for (const auto& e : invokes_) {
    if (!e.cancelled) wake.scaled = std::min(wake.scaled, e.due);
  }
  wake_ = wake;
}

}  // namespace daub
