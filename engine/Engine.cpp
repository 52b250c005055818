/*
 * Runs the frame loop and owns the tree of scene objects from creation to freeing. Step advances
 * the clocks, brings in a pending scene, then runs keys, input, updates, timers, tweens and
 * services before it frees what was destroyed and draws. Destroying an object has two phases:
 * Destroy marks and queues the subtree, and the flush near the end of the frame sends the
 * callbacks and releases the memory. While a scene or prefab is being built, the counter
 * suppressWake_ holds back Awake and OnEnable, which WakeTree then delivers in tree order.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <sstream>

#include "engine/Log.h"
#include "engine/ScratchList.h"
#include "engine/Ui.h"

namespace daub {
namespace {
// The engine constructed last. Current() dereferences it unchecked, so callers that may run
// without an engine need CurrentOrNull().
Engine* gCurrent = nullptr;

// Empty pieces are dropped: "/a//b/" gives "a" and "b", and "/" gives an empty list.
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

Engine::Engine()
    : input_(*this),
      settings_(std::make_unique<SettingsStore>()),
      audio_(std::make_unique<RecordingAudioDevice>()) {
  gCurrent = this;
}

Engine::~Engine() {
  // Raised and not lowered again, so no component is woken while the trees are torn down.
  ++suppressWake_;
  for (auto& root : roots_) TearDown(*root);
  roots_.clear();
  tweens_.Clear();
  // If a newer engine has taken over, the older one's end must leave that entry alone.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine& Engine::Current() { return *gCurrent; }
Engine* Engine::CurrentOrNull() { return gCurrent; }

void Engine::SetSettings(std::unique_ptr<SettingsStore> store) { settings_ = std::move(store); }
void Engine::SetAudioDevice(std::unique_ptr<AudioDevice> device) { audio_ = std::move(device); }

int Engine::AddService(std::function<void(float)> tick) {
  // Ids count upwards and are not handed out again, so an id kept after RemoveService does not
  // match a later service.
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
  // A negative delta counts as 0. With 0.1 s and a timeScale of 0.5, unscaledDeltaTime is 0.1 and
  // deltaTime 0.05; a timeScale of 0 halts scaled time while unscaledTime goes on.
  const float real = std::max(realDeltaSeconds, 0.0f);
  time_.unscaledDeltaTime = real;
  time_.deltaTime = real * time_.timeScale;
  time_.time += static_cast<double>(time_.deltaTime);
  time_.unscaledTime += static_cast<double>(real);
  time_.timeSinceLevelLoad += time_.deltaTime;
  ++time_.frameCount;

  // Loading comes before the update pass, so the new scene is updated in this same frame. The load
  // sets timeSinceLevelLoad to 0 after the delta was added above, so that first pass sees 0.
  if (!pendingScene_.empty()) BeginSceneLoad();

  keysThisFrame_.clear();
  // The swap leaves queuedKeys_ empty; a key queued later in this frame is seen in the next one.
  std::swap(keysThisFrame_, queuedKeys_);
  if (!keysThisFrame_.empty()) [[unlikely]]
    scheduler_.WakeKeySleepers();
  input_.DispatchQueued();

  scheduler_.RunStartAndUpdate();
  scheduler_.RunTimers();
  tweens_.Advance(time_.deltaTime);
  // Services get the real delta and keep running at a timeScale of 0, when tweens stand still.
  for (std::size_t i = 0; i < services_.size(); ++i) services_[i].tick(real);

  FlushDestroyed();
  settings_->EndOfFrame(time_.unscaledTime);
  if (drawer_ != nullptr) drawer_->Draw(*this);
}

void Engine::SetScreen(Screen screen) {
  // Setting the same screen again raises nothing; on a change the new value is stored first, so
  // listeners already read it.
  if (screen == screen_.Get()) return;
  screen_ = screen;
  screenChanged_.Raise();
}

// ---- scenes ----

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
  scenes_[name] = std::move(builder);
}

// Only notes the name; the load happens in the next Step. A second call before then replaces the
// first, and an unknown name leaves an earlier request in place.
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
  // Cleared before any callback runs, so a LoadScene called by the builder or an Awake is kept for
  // the next Step.
  const std::string name = std::exchange(pendingScene_, {});
  // A change still waiting to be written goes out before the scene it was made in.
  if (settings_->Unsaved()) settings_->Save();
  // Everything of the old scene goes, except the objects that survive loads.
  std::vector<SceneObject*> leaving;
  for (auto& root : roots_) {
    if (!root->persistent_) leaving.push_back(root.get());
  }
  // Works from a copy because the callbacks in TearDown may change roots_. The marked list itself
  // is not needed here: TearDown collects the components again.
  for (SceneObject* root : leaving) {
    if (!root->destroying_) {
      ScratchList marked(spareLists_);
      MarkDestroying(*root, marked.list);
    }
    TearDown(*root);
  }
  FlushDestroyed();
  std::erase_if(roots_, [](const auto& r) { return !r->persistent_; });
  scheduler_.CompactComponents();

  time_.timeSinceLevelLoad = 0;
  activeScene_ = name;
  // After the erase above only persistent roots are left, so the builder's roots start here: with
  // 2 survivors and 3 new roots, indices 2 to 4 are woken.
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
  // Set before the call, so an Awake that toggles its own component does not run twice. Whether
  // the component is enabled is not asked: a disabled one on an active object gets Awake too.
  c.awoken_ = true;
  scheduler_.AddStartCandidate(c);
  c.Awake();
}

void Engine::DeliverEnable(Component& c) {
  // Asked again after Awake, which may have disabled or destroyed the component. The flag
  // enableDelivered_ pairs each OnEnable with one OnDisable, however often both methods are
  // called.
  if (c.enableDelivered_ || !c.enabled_ || c.destroying_ || !c.awoken_) return;
  if (!c.object_->ActiveInHierarchy()) return;
  c.enableDelivered_ = true;
  c.OnEnable();
}

void Engine::DeliverDisable(Component& c) {
  // Does not test destroying_: the destroy paths set that first and still owe the component its
  // OnDisable.
  if (!c.enableDelivered_) return;
  c.enableDelivered_ = false;
  c.OnDisable();
}

namespace {
// Components of the active part of a subtree, in tree order.
void CollectActive(SceneObject& object, std::vector<Component*>& out) {
  // Looks at ActiveSelf only, so the caller must know that the ancestors are active; WakeTree
  // checks that for its root.
  if (!object.ActiveSelf() || object.IsDestroying()) return;
  for (const auto& c : object.Components()) out.push_back(c.get());
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActive(*object.Child(i), out);
}

// Unlike CollectActive, takes in inactive and destroyed objects as well, which deactivation and
// teardown need.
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
  ScratchList scratch(spareLists_);
  std::vector<Component*>& list = scratch.list;
  CollectActive(root, list);
  for (Component* c : list) {
    // An earlier component's callback may have destroyed or deactivated this one. Its pointer is
    // still good, since Destroy leaves freeing to the flush. Each component gets Awake and
    // OnEnable before the next one's Awake.
    if (c->destroying_ || !c->object_->ActiveInHierarchy()) continue;
    WakeComponent(*c);
    DeliverEnable(*c);
  }
}

void Engine::OnActivationChanged(SceneObject& object, bool nowActive) {
  ScratchList scratch(spareLists_);
  std::vector<Component*>& list = scratch.list;
  // On deactivation the object is already inactive and CollectActive would find nothing, so the
  // whole subtree is listed.
  CollectAll(object, list);
  if (nowActive) {
    for (Component* c : list) {
      // Done even while waking is held back, so the scheduler knows of objects activated during a
      // build.
      scheduler_.AddStartCandidate(*c);
      scheduler_.Unpark(*c);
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
    // Only routines stop here; delayed and repeating calls go on while the object is inactive.
    c->StopAllRoutines();
  }
}

void Engine::MarkDestroying(SceneObject& object, std::vector<Component*>& components) {
  object.destroying_ = true;
  object.activeInHierarchy_ = false;
  object.Untrack();
  for (const auto& c : object.components_) {
    // Components already being destroyed are left out, so the caller handles each one once even if
    // part of the subtree was destroyed earlier.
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
  ScratchList scratch(spareLists_);
  std::vector<Component*>& components = scratch.list;
  MarkDestroying(object, components);
  for (Component* c : components) {
    c->destroying_ = true;
    // A routine may destroy its own object: timerBusy_ is then above 0, so its entry is only
    // marked as stopped and its frame outlives the call.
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
  // Held by handle, so the object may be destroyed sooner by other means. The delay is in scaled
  // time: 2 seconds asked for at time 10 fall due at 12, and a timeScale of 0 holds them off.
  delayedDestroys_.push_back({Handle<SceneObject>(&object), due});
  earliestDelayedDue_ = std::min(earliestDelayedDue_, due);
}

void Engine::Destroy(Component& component) {
  if (component.destroying_) return;
  if (component.object_ != nullptr) component.object_->MarkChanged();
  component.destroying_ = true;
  scheduler_.EndSleep(component);
  component.StopAllRoutines();
  component.CancelAllInvokes();
  // Unlike for an object, the callbacks run at once; only the memory waits for the flush.
  DeliverDisable(component);
  if (component.awoken_) {
    // Cleared first, so a TearDown of the object later on does not send OnDestroy again.
    component.awoken_ = false;
    component.OnDestroy();
  }
  component.Untrack();
  destroyedComponents_.push_back(&component);
}

void Engine::TearDown(SceneObject& object) {
  // OnDisable then OnDestroy, object by object in tree order; then the handles go empty.
  ScratchList scratch(spareLists_);
  std::vector<Component*>& list = scratch.list;
  CollectAll(object, list);
  for (Component* c : list) {
    // Objects that went through Destroy come here with this done; roots leaving with a scene or
    // with the engine do not. A repeated TearDown sends no callback twice, as enableDelivered_ and
    // awoken_ are cleared.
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
  // The scheduler keeps plain pointers, so components leave its lists before their memory goes.
  scheduler_.Unlist(list);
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
  // The minimum is gathered afresh from what is left, as taking entries out can only move it
  // later.
  for (const auto& d : delayedDestroys_) earliestDelayedDue_ = std::min(earliestDelayedDue_, d.due);
}

void Engine::FlushDestroyedNow() {
  if (time_.time + kTimeTolerance >= earliestDelayedDue_) DestroyDue();
  // Components go before objects: the steps below still reach through c->object_, which the object
  // queue may be about to free.
  if (!destroyedComponents_.empty()) {
    scheduler_.Unlist(destroyedComponents_);
    for (Component* c : destroyedComponents_) {
      if (SceneObject::CountsAsRaycastTarget(*c)) c->object_->CountRaycastTargets(-1);
      if (detail::IsA<Canvas>(c)) --canvases_;
      std::erase_if(c->object_->components_, [c](const auto& p) { return p.get() == c; });
    }
    destroyedComponents_.clear();
  }
  if (destroyQueue_.empty()) {
    if (scheduler_.WantsCompaction()) scheduler_.CompactComponents();
    return;
  }
  // Callbacks in TearDown may destroy further objects; these land in the emptied queue and get a
  // round of their own.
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
  if (scheduler_.WantsCompaction()) scheduler_.CompactComponents();
}

// ---- objects ----

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto object = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject& ref = *object;
  // The parent's children_ or roots_ owns the object; the returned reference lasts until it is
  // erased from there.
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
  // A counter rather than a flag, so prefabs can nest: an inner Instantiate goes from 2 back to 1,
  // its WakeTree does nothing, and the outermost call wakes the whole tree.
  ++suppressWake_;
  SceneObject& object = CreateObject(prefab.name, parent);
  if (prefab.build) prefab.build(object);
  --suppressWake_;
  WakeTree(object);
  return object;
}

void Engine::MarkPersistent(SceneObject& object) {
  // A scene load looks at persistent_ on roots only, so the object has to become one.
  if (object.parent_ != nullptr) object.SetParent(nullptr);
  object.persistent_ = true;
}

std::size_t Engine::RunningRoutineCount() const {
  std::size_t n = 0;
  for (const Component* c : scheduler_.Components()) {
    // The scheduler's list can hold null slots.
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
    // When collecting into `all`, matches are not returned, so the walk is never cut short.
    if (SceneObject* found = FindActive(*o.Child(i), matches, all)) return found;
  }
  return nullptr;
}

void CollectActiveObjects(SceneObject& o, std::vector<SceneObject*>& out) {
  FindActive(
      o, [](const SceneObject&) { return true; }, &out);
}
}  // namespace

// Keeps tagged_, the index behind ActiveTagged, in step with an object's tag. Empty tags are not
// indexed, and a list's order is that of tagging, not of the tree.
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
  // An object does not come before itself, as std::sort requires of its comparison.
  if (a == b) return false;
  const SceneObject* x = a;
  const SceneObject* y = b;
  int dx = Depth(x);
  int dy = Depth(y);
  for (; dx > dy; --dx) x = x->Parent();
  for (; dy > dx; --dy) y = y->Parent();
  // Only the deeper side has climbed. For a root `a` and its grandchild `b`, y climbs two steps to
  // `a` while x stays, giving true; with the arguments swapped x ends on the root, which is not
  // `a`, giving false.
  if (x == y) return x == a;  // one lies under the other
  // Ends at siblings, or at two different roots, whose parents are both null.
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
    // Destroyed objects drop out here too, because MarkDestroying clears their active state.
    if (o->ActiveInHierarchy()) found.push_back(o);
  }
  if (found.size() < 2) return found;
  if (firstOnly) {
    // The first one needs a single pass, not a sort.
    SceneObject* first = *std::min_element(found.begin(), found.end(), ComesFirstInTree);
    found.assign(1, first);
    return found;
  }
  std::sort(found.begin(), found.end(), ComesFirstInTree);
  return found;
}

std::vector<SceneObject*> Engine::FindObjectsWithTag(const std::string& tag) const {
  std::vector<SceneObject*> all;
  // The index has no entry for the empty tag, so untagged objects are found by walking the tree.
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
    // Other ancestors may lie between the names: "A/C" finds C under A/B, as B is passed over and
    // A brings `want` from 1 to 0. Taking the nearest match each time leaves the most ancestors
    // for the names still wanted.
    for (SceneObject* p = o->Parent(); p != nullptr && want > 0; p = p->Parent()) {
      if (p->Name() == parts[want - 1]) --want;
    }
    if (want == 0) matches.push_back(o);
  }
  return matches;
}

}  // namespace daub
