// Components: the behaviour attached to scene objects. Lifecycle (driven by the engine):
//   Awake      once, the first time the object is active in hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, at the start phase of the first frame on which it is active and enabled
//   Update     every frame while active and enabled, in creation order; a component whose
//              Update only follows what it sees on its object may call SleepUntilChanged(),
//              and is then not updated again until its object or an object under it changes
//              (activated or deactivated, a component enabled or disabled, a look field
//              set to a new value through its setter, the tree changed under it: a child
//              created, destroyed, moved in or out or reordered, a component added or
//              destroyed); one whose Update only answers keys may call
//              SleepUntilKeyOrChanged(), and is then updated again on the first frame with
//              keys as well; one whose Update follows only its own fields may call
//              SleepUntilWoken(), and is updated again only when its own code calls WakeUp()
//              (or a value it reads, a WatchedValue, changes), whatever changes under it
//   OnDisable  each time it stops being active and enabled
//   OnDestroy  when it or its object is destroyed (after OnDisable)
// Routines stop when the object becomes inactive in hierarchy or the component is destroyed;
// delayed and repeating calls run on scaled time and end with the component. Timers run after
// the update pass: component by component in creation order, each one's routines in the order
// they started, then its delayed calls. A component knows when its next timer can be due and
// is passed by with a compare until then; a routine waiting for a time not yet reached is not
// resumed to find that out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/RecycledMemory.h"
#include "engine/Routine.h"

namespace daub {

class Engine;
class SceneObject;

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;
  // Freed components' memory is reused for new ones of the same size (engine/RecycledMemory.h).
  static void* operator new(std::size_t size) { return detail::TakeRecycled(size); }
  static void operator delete(void* memory, std::size_t size) { detail::GiveRecycled(memory, size); }

  SceneObject& Object() const { return *object_; }
  bool HasObject() const { return object_ != nullptr; }  // false only before it is added
  Engine& GetEngine() const;
  template <class T>
  T* GetComponent() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsDestroying() const { return destroying_; }
  // A small number for this component's dynamic type, the same for every component of that type:
  // type questions asked every frame are answered from a table by it.
  std::uint32_t TypeIndex() const { return typeIndex_ != kNoTypeIndex ? typeIndex_ : IndexType(); }

  // Timed routines.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;
  std::size_t RunningRoutineCount() const;

  // Delayed and repeating calls by name (scaled time).
  void Invoke(const std::string& name, float delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, float firstDelay, float period, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelAllInvokes();
  bool IsInvoking(const std::string& name) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base Update tells the engine that this component has no per-frame work, so it is not
  // called again; an override must not call it.
  virtual void Update() { schedule_.SayNoUpdate(); }
  // Usually called from Update: no more Updates until something changes on this component's
  // object or under it (see the top of this file). The next Update comes at the first update
  // phase after the change, as it would have when polling every frame. Called from anywhere
  // else (a Start, a timer, another component), the same holds from the call on.
  void SleepUntilChanged();
  // The same, and also woken on every frame that has keys (development or player keys), before
  // the update pass: for a component whose Update only asks whether a key was pressed.
  void SleepUntilKeyOrChanged();
  // No more Updates until WakeUp (or, with `orKey`, a frame with keys): for a component whose
  // Update follows only its own fields, so that changes under its object need not wake it.
  void SleepUntilWoken(bool orKey = false);
  // Ends the sleep at once (a component that was asked to do something new).
  void WakeUp();
  bool Sleeping() const { return schedule_.Sleeping(); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Engine;
  friend class SceneObject;
  friend class FrameScheduler;

  // The frame scheduler's bookkeeping: creation order and membership of its per-frame lists.
  // Only FrameScheduler writes it, and FrameScheduler::CheckInvariants holds it to the lists.
  class ScheduleState {
   public:
    bool Sleeping() const { return sleeping; }
    void SayNoUpdate() { noUpdate = true; }

   private:
    friend class FrameScheduler;
    std::uint64_t order = 0;
    std::size_t listIndex = 0;  // where it stands in the list of every component
    bool started = false;
    bool noUpdate = false;
    bool startCandidate = false;  // on a start list
    bool updating = false;        // on the update list (or about to be, woken during the pass)
    bool timed = false;           // on the timer list
    bool unlisted = false;        // about to be freed: out of every list
    bool sleeping = false;        // off the update list until its object changes
    bool parked = false;          // off the update list while not active and enabled
    bool wakesOnKeys = false;     // and until a frame with keys
    bool wakesOnChange = false;   // counted among its object's sleepers until woken
  };

  struct RoutineEntry {
    RoutineId id = 0;  // 0 once stopped
    Routine routine;
    WakeTimes wake;  // the routine's, taken each time it ran
    bool Stopped() const { return id == 0; }
  };
  struct InvokeEntry {
    std::string name;
    double due = 0;
    float period = 0;
    bool repeating = false;
    bool cancelled = false;
    std::function<void()> fn;
  };

  // Runs due routines, then due calls; called by the frame scheduler once per frame, only when
  // TimersMayBeDue. Returns whether any timer is left.
  bool StepTimers(const Time& now);
  // The rest of a step of a lone routine that finished or changed the timers; kept out of line,
  // as is the step of every other component, so that the common step stays short.
  [[gnu::noinline]] bool EndOnlyRoutineStep(const Time& now, bool finished, WakeTimes next);
  [[gnu::noinline]] bool StepAllTimers(const Time& now);
  // The calls part of it: runs those due and lowers `wake` to when the rest are.
  void StepInvokes(const Time& now, WakeTimes& wake);
  // The end of a step: stopped timers go, and the wake times become `gathered` (those of every
  // timer, when no timer started during the step) or are gathered afresh.
  bool EndStep(const WakeTimes* gathered);
  // False only when no routine or call of this component can be due now: most frames of most
  // timed components are then one compare.
  bool TimersMayBeDue(const Time& now) const { return wake_.MayBeDue(now); }
  void RefreshWake();
  void MarkStopped(RoutineEntry& entry);
  void PurgeRoutines();
  bool HasTimers() const { return !routines_.empty() || !invokes_.empty(); }

  static constexpr std::uint32_t kNoTypeIndex = ~0u;
  std::uint32_t IndexType() const;

  SceneObject* object_ = nullptr;
  mutable std::uint32_t typeIndex_ = kNoTypeIndex;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable sent without a matching OnDisable
  bool destroying_ = false;
  int timerBusy_ = 0;  // >0 while a routine of this component may be executing
  ScheduleState schedule_;
  std::vector<RoutineEntry> routines_;
  bool anyRoutineStopped_ = false;  // an entry waits for PurgeRoutines
  std::vector<InvokeEntry> invokes_;
  bool anyInvokeCancelled_ = false;  // an entry waits to be erased
  // No timer is due before these times: lowered when a timer starts and set again after every
  // step. Stopping a timer leaves them lower than they need be, which costs one step that finds
  // nothing due.
  WakeTimes wake_;
  RoutineId nextRoutineId_ = 1;
  std::uint32_t timerEdits_ = 0;  // grows with every timer started, stopped or cancelled
};

}  // namespace daub

// SceneObject.h defines Component::GetComponent once both classes are complete.
#include "engine/SceneObject.h"
