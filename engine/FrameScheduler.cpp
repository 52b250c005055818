#include "engine/FrameScheduler.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <typeinfo>
#include <unordered_map>

namespace daub {

// ---- the passes ----

void FrameScheduler::RunStartAndUpdate() {
  // Most frames have nothing to start: then the start pass is two compares.
  if (!startCandidates_.empty()) RunStartPass();
  if (!startsForNextFrame_.empty()) [[unlikely]] {
    for (Component* c : startsForNextFrame_) {
      if (c->schedule_.startCandidate) InsertInOrder(startCandidates_, *c);
    }
    startsForNextFrame_.clear();
  }
  CheckAfterPass();
  bool idle = false;
  inUpdatePass_ = true;
  std::size_t end = updaters_.size();
  for (std::size_t i = 0; i < end; ++i) {
    Component* c = updaters_[i];
    // One not active and enabled leaves the list until it may be both again (Unpark).
    if (!Live(*c)) [[unlikely]] {
      c->schedule_.parked = true;
      idle = true;
      continue;
    }
    c->Update();
    idle |= c->schedule_.noUpdate | c->schedule_.sleeping;
    // The walk's place comes back by value, so it stays in registers on the usual frame.
    if (listChangedInPass_) [[unlikely]] {
      // Most often the one just updated went to sleep: the end of the pass takes it off.
      if (wokenInPass_.empty() && sleptInPass_.size() == 1 && sleptInPass_[0] == c) {
        sleptInPass_.clear();
        listChangedInPass_ = false;
      } else {
        std::tie(i, end) = TakeChangesInPass(i, end);
      }
    }
  }
  inUpdatePass_ = false;
  if (idle) {
    std::erase_if(updaters_, [](Component* c) {
      auto& s = c->schedule_;
      // Made active and enabled again after the walk passed it: it stays.
      if (s.parked && c->IsActiveAndEnabled()) s.parked = false;
      if (!s.noUpdate && !s.sleeping && !s.parked) return false;
      s.updating = false;
      return true;
    });
  }
  CheckAfterPass();
}

void FrameScheduler::RunStartPass() {
  // Components made during the pass start next frame; one made startable by an earlier Start
  // in the pass starts in it, as a walk over every component in creation order would have it.
  const std::uint64_t limit = nextOrder_;
  // The list is walked by index in creation order; a candidate added by a Start in the pass
  // either goes ahead of the walk (later in creation order) or waits for the next frame.
  inStartPass_ = true;
  std::size_t next = 0;
  while (next < startCandidates_.size()) {
    Component* c = startCandidates_[next];
    auto& s = c->schedule_;
    if (s.order >= limit) break;
    startCursor_ = s.order + 1;
    ++next;
    s.startCandidate = false;
    if (s.started || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
    s.started = true;
    AddUpdater(*c);
    c->Start();
    // A Start may add candidates ahead of the walk; `next` stays on the first not yet seen.
  }
  inStartPass_ = false;
  startCandidates_.erase(startCandidates_.begin(),
                         startCandidates_.begin() + static_cast<std::ptrdiff_t>(next));
}

void FrameScheduler::RunTimers() {
  const Time& now = time_;
  // A component that gets its first timer during the pass is stepped in it when it comes later
  // in creation order, as a walk over every component would do. The list only grows during the
  // pass, so the walk moves on by index and looks its place up again only after a growth.
  // Most components on the list wait for a time not yet reached: one compare passes them by.
  const std::uint64_t limit = nextOrder_;
  bool idle = false;
  std::size_t i = 0;
  while (i < timed_.size()) {
    Component* c = timed_[i];
    if (c->schedule_.order >= limit) break;
    if (!c->TimersMayBeDue(now)) {
      ++i;
      continue;
    }
    const std::size_t count = timed_.size();
    idle |= !c->StepTimers(now);
    i = timed_.size() == count ? i + 1 : TimedAfter(*c);
  }
  if (idle) DropUntimed();
  CheckAfterPass();
}

std::size_t FrameScheduler::TimedAfter(const Component& c) const {
  return PlaceAfter(timed_, c.schedule_.order);
}

void FrameScheduler::DropUntimed() {
  std::erase_if(timed_, [](Component* c) {
    if (!c->destroying_ && c->HasTimers()) return false;
    c->schedule_.timed = false;
    return true;
  });
}

// ---- joining and leaving the lists ----

void FrameScheduler::EndSleep(Component& c) {
  auto& s = c.schedule_;
  if (!s.sleeping) return;
  s.sleeping = false;
  s.wakesOnKeys = false;
  ForgetSleeper(c);
}

void FrameScheduler::ForgetSleeper(Component& c) {
  auto& s = c.schedule_;
  if (!s.wakesOnChange) return;
  s.wakesOnChange = false;
  --sleeperCount_;
  if (c.object_ != nullptr) --c.object_->sleepers_;
}

void FrameScheduler::ListAgain(Component& c) {
  c.schedule_.updating = true;
  // During the update pass the walk lists it after the Update under way (TakeChangesInPass).
  if (inUpdatePass_) {
    wokenInPass_.push_back(&c);
    listChangedInPass_ = true;
    return;
  }
  ListWoken(c);
}

void FrameScheduler::AddUpdater(Component& c) {
  auto& s = c.schedule_;
  // A component that fell asleep before it started is listed when it wakes.
  if (s.updating || s.noUpdate || s.unlisted || s.sleeping) return;
  s.updating = true;
  InsertInOrder(updaters_, c);
}

void FrameScheduler::ListTimed(Component& c) {
  c.schedule_.timed = true;
  InsertInOrder(timed_, c);
}

void FrameScheduler::UnparkNow(Component& c) {
  auto& s = c.schedule_;
  s.parked = false;
  // Still on the list (parked in this pass), leaving it, or to be listed when it wakes.
  if (s.updating || s.unlisted || s.noUpdate || s.sleeping) return;
  ListAgain(c);
}

std::size_t FrameScheduler::Unlisted(Component& c) {
  const std::size_t at = PlaceAfter(updaters_, c.schedule_.order) - 1;
  updaters_.erase(updaters_.begin() + static_cast<std::ptrdiff_t>(at));
  c.schedule_.updating = false;
  return at;
}

void FrameScheduler::WakeSleepers(SceneObject& object) {
  // Only those sleeping until a change: one sleeping until woken sleeps on beside them.
  for (const auto& owned : object.components_) {
    if (owned->schedule_.wakesOnChange) WakeSleeper(*owned);
  }
}

void FrameScheduler::WakeSleeper(Component& c) {
  auto& s = c.schedule_;
  if (!s.sleeping) return;
  s.sleeping = false;
  s.wakesOnKeys = false;
  ForgetSleeper(c);
  // Still on the list, leaving it, not started yet, or waiting to be active and enabled (Unpark).
  if (s.updating || s.unlisted || s.noUpdate || !s.started || s.parked) return;
  ListAgain(c);
}

void FrameScheduler::WakeKeySleepers() {
  // Frames with keys are rare, so the sleepers are not kept apart: the walk finds them.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c != nullptr && c->schedule_.sleeping && c->schedule_.wakesOnKeys && !c->schedule_.unlisted)
      WakeSleeper(*c);
  }
}

std::size_t FrameScheduler::ListWoken(Component& c) {
  const std::size_t position = PlaceAfter(updaters_, c.schedule_.order);
  updaters_.insert(updaters_.begin() + static_cast<std::ptrdiff_t>(position), &c);
  return position;
}

std::pair<std::size_t, std::size_t> FrameScheduler::TakeChangesInPass(std::size_t index, std::size_t end) {
  listChangedInPass_ = false;
  for (Component* c : std::exchange(wokenInPass_, {})) {
    // Earlier in creation order than the one just updated: its turn in this pass is over.
    if (ListWoken(*c) <= index) ++index;
    ++end;
  }
  for (Component* c : std::exchange(sleptInPass_, {})) {
    // Woken again since, or the one just updated.
    if (!c->schedule_.sleeping || !c->schedule_.updating || c == updaters_[index]) continue;
    if (Unlisted(*c) < index) --index;
    --end;
  }
  return {index, end};
}

void FrameScheduler::Unlist(const std::vector<Component*>& leaving) {
  bool any = false;
  bool anyUpdating = false;
  bool anyTimed = false;
  bool anyStartCandidate = false;
  for (Component* c : leaving) {
    auto& s = c->schedule_;
    if (s.unlisted) continue;
    s.unlisted = true;
    // A sleeper that goes is no longer counted: the count stays that of those who can wake.
    if (s.sleeping) {
      s.sleeping = false;
      s.wakesOnKeys = false;
      ForgetSleeper(*c);
    }
    any = true;
    anyUpdating |= s.updating;
    anyTimed |= s.timed;
    anyStartCandidate |= s.startCandidate;
    s.startCandidate = false;
  }
  if (!any) return;
  const auto gone = [](const Component* c) { return c->schedule_.unlisted; };
  // Only a component on a list is taken off it, so a list none of them is on is not walked.
  if (anyUpdating) std::erase_if(updaters_, gone);
  if (anyTimed) std::erase_if(timed_, gone);
  if (anyStartCandidate) {
    std::erase_if(startCandidates_, gone);
    std::erase_if(startsForNextFrame_, gone);
  }
  // Each knows its place, so a few leaving do not walk the whole list.
  // Their flags are left as they are: they are freed next.
  for (Component* c : leaving) {
    const auto& s = c->schedule_;
    if (s.listIndex < components_.size() && components_[s.listIndex] == c) {
      components_[s.listIndex] = nullptr;
      ++freedComponents_;
    }
  }
}

void FrameScheduler::CompactComponents() {
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->schedule_.listIndex = i;
  freedComponents_ = 0;
}

// Inserts into a list kept in creation order (usually at the end).
void FrameScheduler::InsertInOrder(std::vector<Component*>& list, Component& c) {
  // The newest component goes last: no search.
  if (list.empty() || list.back()->schedule_.order < c.schedule_.order) {
    list.push_back(&c);
    return;
  }
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(PlaceAfter(list, c.schedule_.order)), &c);
}

// ---- checks ----

namespace {
std::string TypeName(const Component& c) {
  int status = 0;
  const char* mangled = typeid(c).name();
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : mangled;
}

[[noreturn]] void Broken(const std::string& who, const char* rule) {
  std::fprintf(stderr, "frame scheduler: %s: %s\n", who.c_str(), rule);
  std::abort();
}

void Expect(bool holds, const Component& c, const char* rule) {
  if (!holds) [[unlikely]]
    Broken(TypeName(c), rule);
}

}  // namespace

bool FrameScheduler::OnList(const std::vector<Component*>& list, const Component& c) {
  const std::size_t at = PlaceAfter(list, c.schedule_.order);
  return at > 0 && list[at - 1] == &c;
}

// A list in strictly rising creation order whose members are all `flagged`.
template <class Flagged>
void FrameScheduler::CheckList(const std::vector<Component*>& list, const Flagged& flagged,
                               const char* rule) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Expect(flagged(list[i]->schedule_), *list[i], rule);
    Expect(i == 0 || list[i - 1]->schedule_.order < list[i]->schedule_.order, *list[i],
           "a per-frame list is out of creation order");
  }
}

void FrameScheduler::CheckInvariants() const {
  CheckList(
      updaters_, [](const ScheduleState& s) { return s.updating && s.started && !s.unlisted; },
      "on the update list but not flagged updating and started");
  CheckList(
      timed_, [](const ScheduleState& s) { return s.timed && !s.unlisted; },
      "on the timer list but not flagged timed");
  CheckList(
      startCandidates_, [](const ScheduleState& s) { return s.startCandidate && !s.started && !s.unlisted; },
      "on the start list but not flagged a start candidate, or started");
  if (!startsForNextFrame_.empty())
    Expect(false, *startsForNextFrame_.front(), "left on the next frame's start list");
  if (!wokenInPass_.empty())
    Expect(false, *wokenInPass_.front(), "left on the list of those woken in the pass");
  std::size_t freed = 0;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Component* c = components_[i];
    if (c == nullptr) {
      ++freed;
      continue;
    }
    CheckComponent(*c, i);
  }
  if (freed != freedComponents_) Broken("the list of every component", "its count of freed places is wrong");
  for (const auto& root : roots_) CheckSleeperCounts(*root);
  int changeSleepers = 0;
  for (const Component* c : components_) {
    if (c != nullptr && c->schedule_.sleeping && c->schedule_.wakesOnChange) ++changeSleepers;
  }
  if (changeSleepers != sleeperCount_)
    Broken("the scheduler", "its count of sleepers until a change is wrong");
}

void FrameScheduler::CheckComponent(const Component& c, std::size_t index) const {
  const auto& s = c.schedule_;
  Expect(s.listIndex == index, c, "its place in the list of every component is wrong");
  Expect(!s.unlisted, c, "taken out of every list but still in the list of every component");
  Expect(index == 0 || components_[index - 1] == nullptr || components_[index - 1]->schedule_.order < s.order,
         c, "the list of every component is out of creation order");
  Expect(s.updating == OnList(updaters_, c), c, "flagged updating but not on the update list");
  Expect(s.timed == OnList(timed_, c), c, "flagged timed but not on the timer list");
  Expect(s.startCandidate == OnList(startCandidates_, c), c,
         "flagged a start candidate but not on the start list");
  Expect(!s.sleeping || !s.updating, c, "asleep but on the update list");
  Expect(!s.parked || !s.updating, c, "parked but on the update list");
  Expect(!s.noUpdate || !s.updating, c, "has no Update but is on the update list");
  Expect(!s.wakesOnKeys || s.sleeping, c, "wakes on keys but is not asleep");
  // What a walk over every component would visit must be on the lists.
  const bool live = c.IsActiveAndEnabled();
  Expect(!live || !c.awoken_ || s.started || s.startCandidate, c, "due to start but not on the start list");
  Expect(!live || !s.started || s.noUpdate || s.sleeping || s.updating, c,
         "active, enabled and awake but not on the update list");
  Expect(c.destroying_ || !c.HasTimers() || s.timed, c, "has timers but is not on the timer list");
}

void FrameScheduler::CheckSleeperCounts(const SceneObject& object) {
  int sleeping = 0;
  for (const auto& c : object.components_) {
    const auto& s = c->schedule_;
    if (s.wakesOnChange && !s.sleeping)
      Broken("object " + object.Path(), "a component not asleep is counted as a sleeper");
    sleeping += s.sleeping && s.wakesOnChange ? 1 : 0;
  }
  if (sleeping != object.sleepers_) Broken("object " + object.Path(), "its count of sleepers is wrong");
  for (const auto& child : object.children_) CheckSleeperCounts(*child);
}

}  // namespace daub
