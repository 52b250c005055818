#include "engine/Engine.h"

#include <algorithm>
#include <sstream>
#include <tuple>

#include "engine/Log.h"
#include "engine/Ui.h"

namespace daub {
namespace {
Engine* gCurrent = nullptr;

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  std::stringstream in(path);
  std::string part;
  while (std::getline(in, part, '/')) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}
}  // namespace

// A list for one walk over a subtree, taken from the engine's spares and given back after: walks
// nest (a callback may start another), so each takes its own, and none allocates once warm.
class Engine::ScratchList {
 public:
  explicit ScratchList(Engine& engine) : engine_(engine) {
    if (!engine_.spareLists_.empty()) {
      list = std::move(engine_.spareLists_.back());
      engine_.spareLists_.pop_back();
    }
  }
  ~ScratchList() {
    list.clear();
    engine_.spareLists_.push_back(std::move(list));
  }
  ScratchList(const ScratchList&) = delete;
  ScratchList& operator=(const ScratchList&) = delete;
  std::vector<Component*> list;

 private:
  Engine& engine_;
};

Engine::Engine()
    : input_(*this),
      settings_(std::make_unique<SettingsStore>()),
      audio_(std::make_unique<RecordingAudioDevice>()) {
  gCurrent = this;
}

Engine::~Engine() {
  ++suppressWake_;
  for (auto& root : roots_) TearDown(*root);
  roots_.clear();
  tweens_.Clear();
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() { return *gCurrent; }
Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::SetSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }

int Engine::AddService(std::function<void(float)> tick) {
  const int id = nextServiceId_++;
  services_.push_back({id, std::move(tick)});
  return id;
}

void Engine::RemoveService(int id) {
  std::erase_if(services_, [id](const Service& s) { return s.id == id; });
}

bool Engine::KeyPressedInDevMode(std::string_view key) const {
#ifdef DAUB_TOURNAMENT_BUILD
  // A build for tournament play has no development keys, whatever an option or a log asks for.
  (void)key;
  return false;
#else
  return devMode && KeyPressedThisFrame(key);
#endif
}

bool Engine::KeyPressedThisFrame(std::string_view key) const {
  return std::find(keysThisFrame_.begin(), keysThisFrame_.end(), key) != keysThisFrame_.end();
}

// ---- the frame ----

void Engine::Step(float realDeltaSeconds) {
  const float real = std::max(realDeltaSeconds, 0.0f);
  time_.unscaledDeltaTime = real;
  time_.deltaTime = real * time_.timeScale;
  time_.time += static_cast<double>(time_.deltaTime);
  time_.unscaledTime += static_cast<double>(real);
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;

  if (!pendingScene_.empty()) BeginSceneLoad();

  keysThisFrame_.clear();
  std::swap(keysThisFrame_, queuedKeys_);
  if (!keysThisFrame_.empty()) [[unlikely]]
    WakeKeySleepers();
  input_.DispatchQueued();

  RunStartAndUpdate();
  RunTimers();
  tweens_.Advance(time_.deltaTime);
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].tick(real);

  FlushDestroyed();
  settings_->EndOfFrame(time_.unscaledTime);
  if (drawer_ != nullptr) drawer_->Draw(*this);
}

void Engine::RunStartAndUpdate() {
  // Most frames have nothing to start: then the start pass is two compares.
  if (!startCandidates_.empty()) RunStartPass();
  if (!startsForNextFrame_.empty()) [[unlikely]] {
    for (Component* c : startsForNextFrame_) {
      if (c->startCandidate_) InsertInOrder(startCandidates_, *c);
    }
    startsForNextFrame_.clear();
  }
  bool idle = false;
  inUpdatePass_ = true;
  std::size_t end = updaters_.size();
  for (std::size_t i = 0; i < end; ++i) {
    Component* c = updaters_[i];
    // A component asleep is off the list by the end of the pass; one that fell asleep outside its
    // own Update may get one more look, which is all its Update does. One not active and enabled
    // leaves the list too, until it may be both again (Unpark).
    if (!c->IsActiveAndEnabled()) [[unlikely]] {
      c->parked_ = true;
      idle = true;
      continue;
    }
    c->Update();
    idle |= c->noUpdate_ | c->sleeping_;
    // The walk's place comes back by value, so it stays in registers on the usual frame.
    if (anyWokenInPass_) [[unlikely]]
      std::tie(i, end) = TakeWokenInPass(i, end);
  }
  inUpdatePass_ = false;
  if (idle) {
    std::erase_if(updaters_, [](Component* c) {
      // Made active and enabled again after the walk passed it: it stays.
      if (c->parked_ && c->IsActiveAndEnabled()) c->parked_ = false;
      if (!c->noUpdate_ && !c->sleeping_ && !c->parked_) return false;
      c->updating_ = false;
      return true;
    });
  }
}

void Engine::Unpark(Component& c) {
  if (!c.parked_) return;
  c.parked_ = false;
  // Still on the list (parked in this pass), leaving it, or to be listed when it wakes.
  if (c.updating_ || c.unlisted_ || c.noUpdate_ || c.sleeping_) return;
  ListAgain(c);
}

void Engine::RunStartPass() {
  // Components made during the pass start next frame; one made startable by an earlier Start
  // in the pass starts in it, as a walk over every component in creation order would have it.
  const std::uint64_t limit = nextOrder_;
  // The list is walked by index in creation order; a candidate added by a Start in the pass
  // either goes ahead of the walk (later in creation order) or waits for the next frame.
  inStartPass_ = true;
  std::size_t next = 0;
  while (next < startCandidates_.size()) {
    Component* c = startCandidates_[next];
    if (c->order_ >= limit) break;
    startCursor_ = c->order_ + 1;
    ++next;
    c->startCandidate_ = false;
    if (c->started_ || !c->awoken_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    AddUpdater(*c);
    c->Start();
    // A Start may add candidates ahead of the walk; `next` stays on the first not yet seen.
  }
  inStartPass_ = false;
  startCandidates_.erase(startCandidates_.begin(),
                         startCandidates_.begin() + static_cast<std::ptrdiff_t>(next));
}

void Engine::RunTimers() {
  // A component that gets its first timer during the pass is stepped in it when it comes later
  // in creation order, as a walk over every component would do. The list only grows during the
  // pass, so the walk moves on by index and looks its place up again only after a growth.
  // Most components on the list wait for a time not yet reached: one compare passes them by.
  const std::uint64_t limit = nextOrder_;
  bool idle = false;
  std::size_t i = 0;
  while (i < timed_.size()) {
    Component* c = timed_[i];
    if (c->order_ >= limit) break;
    if (!c->TimersMayBeDue(time_)) {
      ++i;
      continue;
    }
    const std::size_t count = timed_.size();
    idle |= !c->StepTimers(time_);
    i = timed_.size() == count ? i + 1 : TimedAfter(*c);
  }
  if (idle) DropUntimed();
}

std::size_t Engine::TimedAfter(const Component& c) const {
  const auto next =
      std::upper_bound(timed_.begin(), timed_.end(), c.order_,
                       [](std::uint64_t order, const Component* other) { return order < other->order_; });
  return static_cast<std::size_t>(next - timed_.begin());
}

void Engine::DropUntimed() {
  std::erase_if(timed_, [](Component* c) {
    if (!c->destroying_ && c->HasTimers()) return false;
    c->timed_ = false;
    return true;
  });
}

void Engine::AddStartCandidate(Component& c) {
  if (c.started_ || c.startCandidate_ || c.unlisted_) return;
  c.startCandidate_ = true;
  // During the start pass a component the walk has passed waits for the next frame.
  if (inStartPass_ && c.order_ < startCursor_) {
    startsForNextFrame_.push_back(&c);
    return;
  }
  InsertInOrder(startCandidates_, c);
}

// Inserts into a list kept in creation order (usually at the end).
void Engine::InsertInOrder(std::vector<Component*>& list, Component& c) {
  // The newest component goes last: no search.
  if (list.empty() || list.back()->order_ < c.order_) {
    list.push_back(&c);
    return;
  }
  const auto at =
      std::upper_bound(list.begin(), list.end(), c.order_,
                       [](std::uint64_t order, const Component* other) { return order < other->order_; });
  list.insert(at, &c);
}

void Engine::AddUpdater(Component& c) {
  if (c.updating_ || c.noUpdate_ || c.unlisted_) return;
  c.updating_ = true;
  InsertInOrder(updaters_, c);
}

void Engine::SetScreen(Screen screen) {
  if (screen == screen_.Get()) return;
  screen_ = screen;
  screenChanged_.Raise();
}

void Engine::WakeSleepers(SceneObject& object) {
  for (const auto& owned : object.components_) WakeSleeper(*owned);
}

void Engine::WakeSleeper(Component& c) {
  if (!c.sleeping_) return;
  c.sleeping_ = false;
  ForgetSleeper(c);
  if (c.updating_ || c.unlisted_ || c.noUpdate_) return;  // still on the list, or leaving
  ListAgain(c);
}

void Engine::ForgetSleeper(Component& c) {
  if (!c.wakesOnChange_) return;
  c.wakesOnChange_ = false;
  --sleeperCount_;
  if (c.object_ != nullptr) --c.object_->sleepers_;
}

void Engine::ListAgain(Component& c) {
  c.updating_ = true;
  // During the update pass the walk lists it after the Update under way (TakeWokenInPass).
  if (inUpdatePass_) {
    wokenInPass_.push_back(&c);
    anyWokenInPass_ = true;
    return;
  }
  ListWoken(c);
}

void Engine::WakeKeySleepers() {
  // Frames with keys are rare, so the sleepers are not kept apart: the walk finds them.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c != nullptr && c->sleeping_ && c->wakesOnKeys_ && !c->unlisted_) WakeSleeper(*c);
  }
}

std::size_t Engine::ListWoken(Component& c) {
  const auto at =
      std::upper_bound(updaters_.begin(), updaters_.end(), c.order_,
                       [](std::uint64_t order, const Component* other) { return order < other->order_; });
  const auto position = static_cast<std::size_t>(at - updaters_.begin());
  updaters_.insert(at, &c);
  return position;
}

std::pair<std::size_t, std::size_t> Engine::TakeWokenInPass(std::size_t index, std::size_t end) {
  anyWokenInPass_ = false;
  for (Component* c : std::exchange(wokenInPass_, {})) {
    // Earlier in creation order than the one just updated: its turn in this pass is over.
    if (ListWoken(*c) <= index) ++index;
    ++end;
  }
  return {index, end};
}

void Engine::AddTimed(Component& c) {
  if (c.timed_ || c.unlisted_) return;
  c.timed_ = true;
  InsertInOrder(timed_, c);
}

void Engine::Unlist(const std::vector<Component*>& leaving) {
  bool any = false;
  bool anyUpdating = false;
  bool anyTimed = false;
  bool anyStartCandidate = false;
  for (Component* c : leaving) {
    if (c->unlisted_) continue;
    c->unlisted_ = true;
    if (c->sleeping_) {
      // A sleeper that goes is no longer counted: the count stays that of those who can wake.
      c->sleeping_ = false;
      ForgetSleeper(*c);
    }
    any = true;
    anyUpdating |= c->updating_;
    anyTimed |= c->timed_;
    anyStartCandidate |= c->startCandidate_;
    c->startCandidate_ = false;
  }
  if (!any) return;
  // Only a component on a list is taken off it, so a list none of them is on is not walked.
  if (anyUpdating) std::erase_if(updaters_, [](const Component* c) { return c->unlisted_; });
  if (anyTimed) std::erase_if(timed_, [](const Component* c) { return c->unlisted_; });
  if (anyStartCandidate) {
    std::erase_if(startCandidates_, [](const Component* c) { return c->unlisted_; });
    std::erase_if(startsForNextFrame_, [](const Component* c) { return c->unlisted_; });
  }
  // Each knows its place, so a few leaving do not walk the whole list.
  for (Component* c : leaving) {
    if (c->listIndex_ < components_.size() && components_[c->listIndex_] == c) {
      components_[c->listIndex_] = nullptr;
      ++freedComponents_;
    }
  }
}

void Engine::CompactComponents() {
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
  freedComponents_ = 0;
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) {
    Log::Error("Scene '" + name + "' is not registered");
    return;
  }
  pendingScene_ = name;
}

std::vector<std::string> Engine::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& [name, builder] : scenes_) names.push_back(name);
  return names;
}

void Engine::BeginSceneLoad() {
  const std::string name = std::exchange(pendingScene_, {});
  // A change still waiting to be written goes out before the scene it was made in.
  if (settings_->Unsaved()) settings_->Save();
  // Everything of the old scene goes, except the objects that survive loads.
  std::vector<SceneObject*> leaving;
  for (auto& root : roots_) {
    if (!root->persistent_) leaving.push_back(root.get());
  }
  for (SceneObject* root : leaving) {
    if (!root->destroying_) {
      ScratchList marked(*this);
      MarkDestroying(*root, marked.list);
    }
    TearDown(*root);
  }
  FlushDestroyed();
  std::erase_if(roots_, [](const auto& r) { return !r->persistent_; });
  CompactComponents();

  time_.timeSinceLevelLoad = 0;
  activeScene_ = name;
  const std::size_t firstNew = roots_.size();
  ++suppressWake_;
  scenes_[name](*this);
  --suppressWake_;
  // Build everything first; then wake object by object in tree order.
  std::vector<SceneObject*> fresh;
  for (std::size_t i = firstNew; i < roots_.size(); ++i) fresh.push_back(roots_[i].get());
  for (SceneObject* root : fresh) WakeTree(*root);
  events_.Record({{"scene", name}});
  Log::Info("Scene loaded: " + name);
  onSceneLoaded.Raise(name);
}

// ---- lifecycle ----

void Engine::WakeComponent(Component& c) {
  if (c.awoken_ || c.destroying_) return;
  c.awoken_ = true;
  AddStartCandidate(c);
  c.Awake();
}

void Engine::DeliverEnable(Component& c) {
  if (c.enableDelivered_ || !c.enabled_ || c.destroying_ || !c.awoken_) return;
  if (!c.object_->ActiveInHierarchy()) return;
  c.enableDelivered_ = true;
  c.OnEnable();
}

void Engine::DeliverDisable(Component& c) {
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

namespace {
// Components of the active part of a subtree, in tree order.
void CollectActive(SceneObject& object, std::vector<Component*>& out) {
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  for (const auto& c : object.Components()) out.push_back(c.get());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), out);
}

void CollectAll(SceneObject& object, std::vector<Component*>& out) {
  for (const auto& c : object.Components()) out.push_back(c.get());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectAll(*object.Child(i), out);
}

void UntrackTree(SceneObject& object) {
  object.Untrack();
  for (std::size_t i = 0; i < object.ChildCount(); ++i) UntrackTree(*object.Child(i));
}
}  // namespace

void Engine::WakeTree(SceneObject& root) {
  if (!Waking() || !root.ActiveInHierarchy()) return;
  ScratchList scratch(*this);
  std::vector<Component*>& list = scratch.list;
  CollectActive(root, list);
  for (Component* c : list) {
    if (c->destroying_ || !c->object_->ActiveInHierarchy()) continue;
    WakeComponent(*c);
    DeliverEnable(*c);
  }
}

void Engine::OnActivationChanged(SceneObject& object, bool nowActive) {
  ScratchList scratch(*this);
  std::vector<Component*>& list = scratch.list;
  CollectAll(object, list);
  if (nowActive) {
    for (Component* c : list) {
      AddStartCandidate(*c);
      Unpark(*c);
    }
  }
  if (!Waking()) return;
  if (nowActive) {
    WakeTree(object);
    return;
  }
  for (Component* c : list) {
    if (c->destroying_) continue;
    DeliverDisable(*c);
    c->StopAllRoutines();
  }
}

void Engine::MarkDestroying(SceneObject& object, std::vector<Component*>& components) {
  object.destroying_ = true;
  object.activeInHierarchy_ = false;
  object.Untrack();
  for (const auto& c : object.components_) {
    if (!c->destroying_) components.push_back(c.get());
    c->Untrack();
  }
  for (const auto& child : object.children_) MarkDestroying(*child, components);
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroying_) return;
  // From now on the subtree gets no calls, is not found and its handles read empty; the
  // OnDisable / OnDestroy callbacks and the memory go at the end of the frame.
  if (object.parent_ != nullptr) object.parent_->MarkChanged();
  ScratchList scratch(*this);
  std::vector<Component*>& components = scratch.list;
  MarkDestroying(object, components);
  for (Component* c : components) {
    c->destroying_ = true;
    c->StopAllRoutines();
    c->CancelAllInvokes();
  }
  destroyQueue_.push_back(&object);
}

void Engine::Destroy(SceneObject& object, float delaySeconds) {
  if (delaySeconds <= 0) {
    Destroy(object);
    return;
  }
  const double due = time_.time + static_cast<double>(delaySeconds);
  delayedDestroys_.push_back({Handle<SceneObject>(&object), due});
  earliestDelayedDue_ = std::min(earliestDelayedDue_, due);
}

void Engine::Destroy(Component& component) {
  if (component.destroying_) return;
  if (component.object_ != nullptr) component.object_->MarkChanged();
  component.destroying_ = true;
  component.StopAllRoutines();
  component.CancelAllInvokes();
  DeliverDisable(component);
  if (component.awoken_) {
    component.awoken_ = false;
    component.OnDestroy();
  }
  component.Untrack();
  destroyedComponents_.push_back(&component);
}

void Engine::TearDown(SceneObject& object) {
  // OnDisable then OnDestroy, object by object in tree order; then the handles go empty.
  ScratchList scratch(*this);
  std::vector<Component*>& list = scratch.list;
  CollectAll(object, list);
  for (Component* c : list) {
    c->destroying_ = true;
    c->StopAllRoutines();
    c->CancelAllInvokes();
    DeliverDisable(*c);
    if (c->awoken_) {
      c->awoken_ = false;
      c->OnDestroy();
    }
  }
  for (Component* c : list) c->Untrack();
  Unlist(list);
  UntrackTree(object);
}

void Engine::DestroyDue() {
  earliestDelayedDue_ = kNothingDue;
  for (auto& d : delayedDestroys_) {
    if (time_.time + kTimeTolerance >= d.due) {
      if (SceneObject* o = d.object.Get()) Destroy(*o);
      d.object.Reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return d.object.IsEmpty(); });
  for (const auto& d : delayedDestroys_) earliestDelayedDue_ = std::min(earliestDelayedDue_, d.due);
}

void Engine::FlushDestroyedNow() {
  if (time_.time + kTimeTolerance >= earliestDelayedDue_) DestroyDue();
  if (!destroyedComponents_.empty()) {
    Unlist(destroyedComponents_);
    for (Component* c : destroyedComponents_) {
      if (SceneObject::CountsAsRaycastTarget(*c)) c->object_->CountRaycastTargets(-1);
      if (detail::IsA<Canvas>(c)) --canvases_;
      std::erase_if(c->object_->components_, [c](const auto& p) { return p.get() == c; });
    }
    destroyedComponents_.clear();
  }
  if (destroyQueue_.empty()) {
    if (freedComponents_ * 2 > components_.size()) CompactComponents();
    return;
  }
  while (!destroyQueue_.empty()) {
    std::vector<SceneObject*> batch = std::exchange(destroyQueue_, {});
    for (SceneObject* o : batch) TearDown(*o);  // may queue more
    for (SceneObject* o : batch) {
      // Only the top of a destroyed subtree is detached; it takes its children with it.
      if (o->parent_ != nullptr && o->parent_->destroying_) continue;
      if (o->parent_ != nullptr) o->parent_->CountRaycastTargets(-o->raycastTargets_);
      auto& list = o->parent_ != nullptr ? o->parent_->children_ : roots_;
      std::erase_if(list, [o](const auto& p) { return p.get() == o; });
    }
  }
  if (freedComponents_ * 2 > components_.size()) CompactComponents();
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  ref.parent_ = parent;
  ref.activeInHierarchy_ = parent == nullptr || parent->activeInHierarchy_;
  if (parent != nullptr) {
    // A parent usually gets a few children: growing from four saves reallocations.
    if (parent->children_.empty()) parent->children_.reserve(4);
    parent->children_.push_back(std::move(object));
    parent->MarkChanged();
  } else {
    roots_.push_back(std::move(object));
  }
  return ref;
}

SceneObject& Engine::Instantiate(const Prefab& prefab, SceneObject* parent) {
  ++suppressWake_;
  SceneObject& object = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(object);
  --suppressWake_;
  WakeTree(object);
  return object;
}

void Engine::MarkPersistent(SceneObject& object) {
  if (object.parent_ != nullptr) object.SetParent(nullptr);
  object.persistent_ = true;
}

std::size_t Engine::RunningRoutineCount() const {
  std::size_t n = 0;
  for (const Component* c : components_) {
    if (c != nullptr) n += c->RunningRoutineCount();
  }
  return n;
}

// ---- finding ----

namespace {
// The first active object in tree order that `matches`, or every one into `all` when given.
template <class Match>
SceneObject* FindActive(SceneObject& o, const Match& matches, std::vector<SceneObject*>* all) {
  if (!o.ActiveSelf() || o.IsDestroying()) return nullptr;
  if (matches(o)) {
    if (all == nullptr) return &o;
    all->push_back(&o);
  }
  for (std::size_t i = 0; i < o.ChildCount(); ++i) {
    if (SceneObject* found = FindActive(*o.Child(i), matches, all)) return found;
  }
  return nullptr;
}

void CollectActiveObjects(SceneObject& o, std::vector<SceneObject*>& out) {
  FindActive(
      o, [](const SceneObject&) { return true; }, &out);
}
}  // namespace

void Engine::Retag(SceneObject& object, const std::string& from, const std::string& to) {
  if (!from.empty()) {
    if (const auto it = tagged_.find(from); it != tagged_.end()) std::erase(it->second, &object);
  }
  if (!to.empty()) tagged_[to].push_back(&object);
}

namespace {
int Depth(const SceneObject* o) {
  int depth = 0;
  for (o = o->Parent(); o != nullptr; o = o->Parent()) ++depth;
  return depth;
}

// Whether `a` comes before `b` in tree order (an object before what lies under it): the two
// paths are compared where they part, without listing either.
bool ComesFirstInTree(const SceneObject* a, const SceneObject* b) {
  if (a == b) return false;
  const SceneObject* x = a;
  const SceneObject* y = b;
  int dx = Depth(x);
  int dy = Depth(y);
  for (; dx > dy; --dx) x = x->Parent();
  for (; dy > dx; --dy) y = y->Parent();
  if (x == y) return x == a;  // one lies under the other
  while (x->Parent() != y->Parent()) {
    x = x->Parent();
    y = y->Parent();
  }
  return x->SiblingIndex() < y->SiblingIndex();
}
}  // namespace

std::vector<SceneObject*> Engine::ActiveTagged(const std::string& tag, bool firstOnly) const {
  std::vector<SceneObject*> found;
  const auto it = tagged_.find(tag);
  if (it == tagged_.end()) return found;
  // Active in hierarchy is what a walk from the roots that skips inactive and destroyed objects
  // reaches.
  for (SceneObject* o : it->second) {
    if (o->ActiveInHierarchy()) found.push_back(o);
  }
  if (found.size() < 2) return found;
  if (firstOnly) {
    SceneObject* first = *std::min_element(found.begin(), found.end(), ComesFirstInTree);
    found.assign(1, first);
    return found;
  }
  std::sort(found.begin(), found.end(), ComesFirstInTree);
  return found;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> all;
  if (!tag.empty()) return ActiveTagged(tag, false);
  const auto tagged = [&](const SceneObject& o) { return o.Tag() == tag; };
  for (const auto& r : roots_) FindActive(*r, tagged, &all);
  return all;
}

SceneObject* Engine::FindWithTag(const std::string& tag) const {
  if (!tag.empty()) {
    const auto found = ActiveTagged(tag, true);
    return found.empty() ? nullptr : found.front();
  }
  const auto tagged = [&](const SceneObject& o) { return o.Tag() == tag; };
  for (const auto& r : roots_) {
    if (SceneObject* found = FindActive(*r, tagged, nullptr)) return found;
  }
  return nullptr;
}

SceneObject* Engine::FindByName(const std::string& name) const {
  const auto named = [&](const SceneObject& o) { return o.Name() == name; };
  for (const auto& r : roots_) {
    if (SceneObject* found = FindActive(*r, named, nullptr)) return found;
  }
  return nullptr;
}

std::vector<SceneObject*> Engine::FindByPath(const std::string& path) const {
  const auto parts = SplitPath(path);
  std::vector<SceneObject*> matches;
  if (parts.empty()) return matches;
  std::vector<SceneObject*> all;
  for (const auto& r : roots_) CollectActiveObjects(*r, all);
  for (SceneObject* o : all) {
    if (o->Name() != parts.back()) continue;
    // The earlier names must appear among the ancestors, in order.
    std::size_t want = parts.size() - 1;
    for (SceneObject* p = o->Parent(); p != nullptr && want > 0; p = p->Parent()) {
      if (p->Name() == parts[want - 1]) --want;
    }
    if (want == 0) matches.push_back(o);
  }
  return matches;
}

}  // namespace daub
