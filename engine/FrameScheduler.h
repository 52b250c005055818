// The frame scheduler: which components start, update and have their timers stepped each frame,
// and in what order (steps 3 to 5 of the frame, see engine/Engine.h). The rule it keeps is the
// plain one: a walk over every component in creation order, every frame, calling Start for each
// one due, then Update for each active, enabled, awake one that is not asleep, then the timers of
// each one that has any. Only the components that may start, that update or that have timers are
// visited, from lists kept in creation order; the flags in Component::ScheduleState say which
// lists a component is on, and only this class touches them. CheckInvariants compares the two;
// it runs after the passes in builds without NDEBUG.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace daub {

class FrameScheduler {
 public:
  FrameScheduler(const OwnedList<SceneObject>& roots, const Time& time) : roots_(roots), time_(time) {}
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  // Every component made, in creation order; null where one was freed since the last compaction.
  const std::vector<Component*>& Components() const { return components_; }

  // Once for every component made, so it is inline.
  void Register(Component& c) {
    c.schedule_.order = nextOrder_++;
    c.schedule_.listIndex = components_.size();
    components_.push_back(&c);
  }
  // Called wherever a component may have become able to start (woken, enabled, activated): for
  // every component made, so it is inline.
  void AddStartCandidate(Component& c) {
    auto& s = c.schedule_;
    if (s.started || s.startCandidate || s.unlisted) return;
    s.startCandidate = true;
    // During the start pass a component the walk has passed waits for the next frame.
    if (inStartPass_ && s.order < startCursor_) [[unlikely]] {
      startsForNextFrame_.push_back(&c);
      return;
    }
    InsertInOrder(startCandidates_, c);
  }
  // These two are called for every component activated or given a timer, and most find it
  // listed already: that test is inline.
  // Puts a started component taken off the update list while it was not active and enabled back
  // on it; called wherever it may have become both.
  void Unpark(Component& c) {
    if (c.schedule_.parked) UnparkNow(c);
  }
  // A component got a timer.
  void AddTimed(Component& c) {
    if (!c.schedule_.timed && !c.schedule_.unlisted) ListTimed(c);
  }
  // Component::SleepUntilChanged, SleepUntilKeyOrChanged and SleepUntilWoken: called by most
  // sleepers in most of their Updates, so it is inline. One that wakes on a change is counted
  // among its object's sleepers, for SceneObject::MarkChanged to find.
  void Sleep(Component& c, bool wakesOnKeys, bool wakesOnChange = true) {
    auto& s = c.schedule_;
    if (!s.sleeping) {
      s.sleeping = true;
      s.wakesOnKeys = false;
      if (wakesOnChange) {
        s.wakesOnChange = true;
        ++c.object_->sleepers_;
        ++sleeperCount_;
        ++sleeps_;
      }
      if (s.updating) DropSleeper(c);
    }
    // Asleep until a change already, it now wakes on keys as well.
    if (wakesOnKeys) s.wakesOnKeys = true;
  }
  // A component destroyed on its own, whose object lives on, sleeps no more: the object keeps
  // no count of it.
  void EndSleep(Component& c);
  // Components sleeping until a change, anywhere; and a count that grows with every such sleep
  // and every move in the tree, by which an object remembers that a walk up from it found nobody
  // to wake (SceneObject::MarkChanged) until something could have changed that.
  int SleeperCount() const { return sleeperCount_; }
  const std::uint64_t& Sleeps() const { return sleeps_; }
  void NoteTreeMove() { ++sleeps_; }
  // Puts the components of `object` sleeping until a change back on the update list.
  void WakeSleepers(SceneObject& object);
  void WakeSleeper(Component& c);

  // The frame's passes, in this order.
  void WakeKeySleepers();
  void RunStartAndUpdate();
  void RunTimers();

  // Takes components that are about to be freed out of every list.
  void Unlist(const std::vector<Component*>& leaving);
  // Whether the list of every component holds so many places of freed ones that it is worth
  // compacting; asked at the end of every frame, so it is inline.
  bool WantsCompaction() const { return freedComponents_ * 2 > components_.size(); }
  // Drops the places of freed components from the list of every component.
  void CompactComponents();

  // Aborts, naming the component's type and the broken rule, when a flag disagrees with the
  // lists or a list with the rule above. Always compiled; run after passes unless NDEBUG (see
  // CheckAfterPass).
  // Not during a pass.
  void CheckInvariants() const;

 private:
  void RunStartPass();
  // Component::IsActiveAndEnabled for a listed component, which always has an object: asked of
  // every updater every frame.
  static bool Live(const Component& c) {
    return c.enabled_ && !c.destroying_ && c.object_->activeInHierarchy_;
  }
  void UnparkNow(Component& c);
  // Takes a sleeper that wakes or leaves out of the counts of those a change wakes.
  void ForgetSleeper(Component& c);
  void ListTimed(Component& c);
  void AddUpdater(Component& c);
  // Puts a component that may update again back on the update list, now or, during the update
  // pass, when the pass takes its woken ones.
  void ListAgain(Component& c);
  // Puts a woken component back on the update list; returns where.
  std::size_t ListWoken(Component& c);
  // Lists the components woken during the update pass and takes off those put to sleep; returns
  // the pass's index and end after.
  std::pair<std::size_t, std::size_t> TakeChangesInPass(std::size_t index, std::size_t end);
  // Takes a component that fell asleep off the update list, now or, during the update pass,
  // when the pass takes its changes.
  void DropSleeper(Component& c) {
    if (inUpdatePass_) [[likely]] {
      sleptInPass_.push_back(&c);
      listChangedInPass_ = true;
      return;
    }
    Unlisted(c);
  }
  // Takes a component off the update list; returns where it stood.
  std::size_t Unlisted(Component& c);
  static void InsertInOrder(std::vector<Component*>& list, Component& c);
  // The place of the first component in `list` made after `order`.
  static std::size_t PlaceAfter(const std::vector<Component*>& list, std::uint64_t order) {
    const auto next =
        std::upper_bound(list.begin(), list.end(), order,
                         [](std::uint64_t o, const Component* other) { return o < other->schedule_.order; });
    return static_cast<std::size_t>(next - list.begin());
  }
  // The timer pass's rare work, out of line: where the walk goes on after the list grew, and
  // taking off the list the components left without timers.
  [[gnu::noinline]] std::size_t TimedAfter(const Component& c) const;
  [[gnu::noinline]] void DropUntimed();
  template <class Flagged>
  static void CheckList(const std::vector<Component*>& list, const Flagged& flagged, const char* rule);
  static bool OnList(const std::vector<Component*>& list, const Component& c);
  void CheckComponent(const Component& c, std::size_t index) const;
  static void CheckSleeperCounts(const SceneObject& object);
  using ScheduleState = Component::ScheduleState;
  // A whole check walks every component, so a debug build's matches would crawl under the
  // sanitizers with one after every pass: it runs after every pass of the first frames, and then
  // after one pass in 16 (a flag that breaks mostly stays broken until
  // something finds it; the random test checks after every step).
  void CheckAfterPass() {
#ifndef NDEBUG
    if (passesChecked_ < kPassesAlwaysChecked || passesChecked_ % 16 == 0) CheckInvariants();
    ++passesChecked_;
#endif
  }
#ifndef NDEBUG
  static constexpr std::uint64_t kPassesAlwaysChecked = 600;
  std::uint64_t passesChecked_ = 0;
#endif

  const OwnedList<SceneObject>& roots_;  // the engine's, for the objects' counts of sleepers
  const Time& time_;                     // the engine's clock, for the timer pass
  std::vector<Component*> components_;   // creation order; null once freed
  std::size_t freedComponents_ = 0;      // nulls in components_, dropped once they are half of it
  std::uint64_t nextOrder_ = 1;
  int sleeperCount_ = 0;
  std::uint64_t sleeps_ = 0;
  // May start: in creation order, mostly added at the end, walked once a frame.
  std::vector<Component*> startCandidates_;
  // Made candidates during the start pass behind its walk: they join the list after it.
  std::vector<Component*> startsForNextFrame_;
  bool inStartPass_ = false;
  std::uint64_t startCursor_ = 0;     // during the start pass, the creation order it has passed
  std::vector<Component*> updaters_;  // started, with an Update
  // Components woken, or put to sleep, while the update pass runs go on or off the list between
  // two Updates, so the pass itself keeps its place in registers.
  std::vector<Component*> wokenInPass_;
  std::vector<Component*> sleptInPass_;
  bool inUpdatePass_ = false;
  bool listChangedInPass_ = false;
  std::vector<Component*> timed_;  // have (or had) timers
};

}  // namespace daub
