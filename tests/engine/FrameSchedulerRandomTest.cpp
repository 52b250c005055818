// The frame scheduler against the plain rule it promises (engine/Engine.h, engine/Component.h):
// random programs of components run on the real engine and on a reference written the plain way
// (every component, in creation order, every frame), and every frame both must call the same
// Awake, OnEnable, Start, Update, OnDisable, OnDestroy, routine steps and delayed calls in the same
// order. A program is a tree of objects and components whose Start, Update, routine steps and
// calls (and the outside, between frames) do random things: enable, disable, activate, deactivate,
// destroy, create, sleep, wake, mark changed, start routines and calls, cancel calls, press keys.
// The engine's scheduler also checks its own lists after every frame and every outside change.
//
// A fixed set of seeds runs with the suite; DAUB_SCHEDULER_SEEDS=N runs N programs instead:
//   DAUB_SCHEDULER_SEEDS=10000 build/default/tests/engine_tests --gtest_filter='FrameSchedulerRandom*'
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

constexpr int kFrames = 40;
constexpr int kMostComponents = 90;
constexpr int kInvokeNames = 3;
const char* const kNames[kInvokeNames] = {"a", "b", "c"};

// ---- the program: what every hook does, the same on both sides ----

enum class Hook : std::uint64_t { Outside = 1, Start, Update, RoutineStep, Call, Setup };

enum class Kind {
  None,
  Toggle,         // enable or disable a component
  ToggleActive,   // activate or deactivate an object
  DestroyObject,  // and everything under it
  DestroyComponent,
  Create,  // an object with one to three components, under a root or an object
  Sleep,
  SleepOrKey,
  Wake,
  MarkChanged,
  StartRoutine,
  Invoke,
  InvokeRepeating,
  CancelInvoke,
  Key,
  SleepUntilWoken,  // or a key: changes under it do not wake it
};

std::uint64_t Mix(std::uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

struct Action {
  Kind kind = Kind::None;
  std::uint64_t a = 0;  // target choices and numbers, reduced where they are used
  std::uint64_t b = 0;
};

// What `who` (a component id, or -1 for the outside) does in `hook` on `frame`; `salt` tells
// several such moments apart.
Action ActionFor(std::uint64_t seed, int frame, int who, Hook hook, int salt) {
  std::uint64_t h = Mix(seed);
  for (const std::uint64_t part : {static_cast<std::uint64_t>(frame), static_cast<std::uint64_t>(who + 1),
                                   static_cast<std::uint64_t>(hook), static_cast<std::uint64_t>(salt)})
    h = Mix(h ^ part);
  Action action{Kind::None, Mix(h + 1), Mix(h + 2)};
  if (hook == Hook::Setup) {
    action.kind = Kind::Create;
    return action;
  }
  // How often each hook acts, out of 100.
  const std::uint64_t acts = hook == Hook::Update ? 30 : hook == Hook::Outside ? 70 : 45;
  if (h % 100 >= acts) return action;
  // Weights of the kinds, in the enum's order from Toggle.
  static constexpr int kWeights[] = {14, 10, 3, 3, 6, 12, 6, 8, 8, 7, 6, 4, 4, 3, 6};
  int pick = static_cast<int>((h >> 8) % 100);
  for (int k = 0; k < 15; ++k) {
    if (pick < kWeights[k]) {
      action.kind = static_cast<Kind>(k + 1);
      break;
    }
    pick -= kWeights[k];
  }
  return action;
}

// The operations a program uses, on the engine or on the reference.
class World {
 public:
  explicit World(std::uint64_t seed) : seed_(seed) {}
  virtual ~World() = default;
  virtual int ObjectCount() const = 0;
  virtual int ComponentCount() const = 0;
  virtual bool ObjectGone(int o) const = 0;  // being destroyed, or freed
  virtual bool ComponentGone(int c) const = 0;
  virtual void Toggle(int c) = 0;
  virtual void ToggleActive(int o) = 0;
  virtual void DestroyObject(int o) = 0;
  virtual void DestroyComponent(int c) = 0;
  virtual int CreateObject(int parent, bool inactive) = 0;  // parent -1: a root
  virtual void AddComponent(int o, bool updates, bool disabled) = 0;
  virtual void Sleep(int c, bool keys, bool onChange) = 0;
  virtual void Wake(int c) = 0;
  virtual void MarkChanged(int o) = 0;
  virtual void StartRoutine(int c, int steps) = 0;
  virtual void Invoke(int c, int name, int delay, int period) = 0;  // period 0: once
  virtual void CancelInvoke(int c, int name) = 0;
  virtual void QueueKey() = 0;
  virtual void Step() = 0;

  int frame = 0;
  std::vector<std::string> log;

  void Say(int c, const std::string& what) { log.push_back("c" + std::to_string(c) + " " + what); }
  // A hook of component `c` (or of the outside, -1): logs it and does what the program says.
  void Run(int c, Hook hook, int salt, const std::string& what) {
    if (c >= 0) Say(c, what);
    Do(ActionFor(seed_, frame, c, hook, salt), c);
  }
  void Setup() {
    for (int i = 0; i < 8; ++i) Do(ActionFor(seed_, 0, -1, Hook::Setup, i), -1);
  }
  void Outside() {
    for (int i = 0; i < 3; ++i) Do(ActionFor(seed_, frame, -1, Hook::Outside, i), -1);
  }

 private:
  // A live object or component picked by `r`, or -1 when the one picked is gone. The newest is
  // picked often: it may have been made in the pass under way.
  static int Pick(std::uint64_t r, int count) {
    if (count == 0) return -1;
    return r % 4 == 0 ? count - 1 : static_cast<int>((r >> 2) % static_cast<std::uint64_t>(count));
  }
  int PickObject(std::uint64_t r) const {
    const int o = Pick(r, ObjectCount());
    return o < 0 || ObjectGone(o) ? -1 : o;
  }
  int PickComponent(std::uint64_t r, int self) const {
    // Mostly itself, when a component acts.
    if (self >= 0 && (r >> 40) % 3 != 0) return ComponentGone(self) ? -1 : self;
    const int c = Pick(r >> 8, ComponentCount());
    return c < 0 || ComponentGone(c) ? -1 : c;
  }

  void Do(const Action& x, int self) {
    const int o = PickObject(x.a);
    const int c = PickComponent(x.a, self);
    const int n = static_cast<int>(x.b % 4);
    const int name = static_cast<int>((x.b >> 4) % kInvokeNames);
    switch (x.kind) {
      case Kind::None:
        break;
      case Kind::Toggle:
        if (c >= 0) Toggle(c);
        break;
      case Kind::ToggleActive:
        if (o >= 0) ToggleActive(o);
        break;
      case Kind::DestroyObject:
        if (o >= 0) DestroyObject(o);
        break;
      case Kind::DestroyComponent:
        if (c >= 0) DestroyComponent(c);
        break;
      case Kind::Create:
        Create(x);
        break;
      case Kind::Sleep:
      case Kind::SleepOrKey:
        if (c >= 0) Sleep(c, x.kind == Kind::SleepOrKey, true);
        break;
      case Kind::SleepUntilWoken:
        if (c >= 0) Sleep(c, (x.b & 1) != 0, false);
        break;
      case Kind::Wake:
        if (c >= 0) Wake(c);
        break;
      case Kind::MarkChanged:
        if (o >= 0) MarkChanged(o);
        break;
      case Kind::StartRoutine:
        if (c >= 0) StartRoutine(c, 1 + n);
        break;
      case Kind::Invoke:
        if (c >= 0) Invoke(c, name, n, 0);
        break;
      case Kind::InvokeRepeating:
        if (c >= 0) Invoke(c, name, n % 3, 1 + static_cast<int>((x.b >> 8) % 3));
        break;
      case Kind::CancelInvoke:
        if (c >= 0) CancelInvoke(c, name);
        break;
      case Kind::Key:
        QueueKey();
        break;
    }
  }

  void Create(const Action& x) {
    if (ComponentCount() >= kMostComponents) return;
    // Under a root or under an object; never under one being destroyed.
    int parent = -1;
    if (ObjectCount() > 0 && x.a % 4 != 0) {
      parent = PickObject(x.a >> 2);
      if (parent < 0) return;
    }
    const int o = CreateObject(parent, (x.b & 7) == 0);
    const int count = 1 + static_cast<int>((x.b >> 3) % 3);
    for (int i = 0; i < count; ++i) {
      const std::uint64_t bits = x.b >> (8 + 4 * i);
      AddComponent(o, (bits & 3) != 0, ((bits >> 2) & 3) == 0);
      // What makes a component often gives it a call at once.
      if ((x.a >> (40 + i)) % 3 == 0) Invoke(ComponentCount() - 1, i, 0, 0);
    }
  }

  std::uint64_t seed_;
};

// ---- the engine ----

class EngineWorld;

class Probe : public Component {
 public:
  Probe(EngineWorld& world, int id) : world_(world), id_(id) {}
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Step(int routine, int step);
  void Call(int name);
  int id() const { return id_; }
  int routinesStarted = 0;

 protected:
  EngineWorld& world_;
  int id_;
};

class UpdatingProbe : public Probe {
 public:
  using Probe::Probe;
  void Update() override;
};

Routine Steps(Probe* probe, int routine, int steps) {
  for (int i = 0; i < steps; ++i) {
    co_await NextFrame{};
    probe->Step(routine, i);
  }
}

class EngineWorld : public World {
 public:
  explicit EngineWorld(std::uint64_t seed) : World(seed) {}
  int ObjectCount() const override { return static_cast<int>(objects_.size()); }
  int ComponentCount() const override { return static_cast<int>(components_.size()); }
  bool ObjectGone(int o) const override { return objects_[o].IsEmpty(); }
  bool ComponentGone(int c) const override { return components_[c].IsEmpty(); }
  void Toggle(int c) override { components_[c]->SetEnabled(!components_[c]->Enabled()); }
  void ToggleActive(int o) override { objects_[o]->SetActive(!objects_[o]->ActiveSelf()); }
  void DestroyObject(int o) override { engine_.Destroy(*objects_[o]); }
  void DestroyComponent(int c) override { engine_.Destroy(*components_[c]); }
  int CreateObject(int parent, bool inactive) override {
    SceneObject& o = engine_.CreateObject("o", parent < 0 ? nullptr : objects_[parent].Get());
    objects_.emplace_back(&o);
    if (inactive) o.SetActive(false);
    return ObjectCount() - 1;
  }
  void AddComponent(int o, bool updates, bool disabled) override {
    const int id = ComponentCount();
    Probe* c = updates ? &objects_[o]->AddComponent<UpdatingProbe>(*this, id)
                       : &objects_[o]->AddComponent<Probe>(*this, id);
    components_.emplace_back(c);
    if (disabled) c->SetEnabled(false);
  }
  void Sleep(int c, bool keys, bool onChange) override {
    if (!onChange) {
      components_[c]->SleepUntilWoken(keys);
    } else if (keys) {
      components_[c]->SleepUntilKeyOrChanged();
    } else {
      components_[c]->SleepUntilChanged();
    }
  }
  void Wake(int c) override { components_[c]->WakeUp(); }
  void MarkChanged(int o) override { objects_[o]->MarkChanged(); }
  void StartRoutine(int c, int steps) override {
    Probe& p = *components_[c];
    // The engine refuses (and warns) on an inactive object; the reference does nothing.
    if (!p.Object().ActiveInHierarchy()) return;
    p.StartRoutine(Steps(&p, p.routinesStarted++, steps));
  }
  void Invoke(int c, int name, int delay, int period) override {
    Probe* p = components_[c].Get();
    const float dt = engine_.fixedFrameTime;
    const auto fire = [p, name] { p->Call(name); };
    if (period == 0) {
      p->Invoke(kNames[name], static_cast<float>(delay) * dt, fire);
    } else {
      p->InvokeRepeating(kNames[name], static_cast<float>(delay) * dt, static_cast<float>(period) * dt, fire);
    }
  }
  void CancelInvoke(int c, int name) override { components_[c]->CancelInvoke(kNames[name]); }
  void QueueKey() override { engine_.QueueKey("K"); }
  void Step() override {
    ++frame;
    engine_.StepFixed();
  }
  void Check() const { engine_.Scheduler().CheckInvariants(); }

 private:
  Engine engine_;
  std::vector<Handle<SceneObject>> objects_;
  std::vector<Handle<Probe>> components_;
};

void Probe::Awake() { world_.Say(id_, "Awake"); }
void Probe::OnEnable() { world_.Say(id_, "OnEnable"); }
void Probe::Start() { world_.Run(id_, Hook::Start, 0, "Start"); }
void Probe::OnDisable() { world_.Say(id_, "OnDisable"); }
void Probe::OnDestroy() { world_.Say(id_, "OnDestroy"); }
void Probe::Step(int routine, int step) {
  world_.Run(id_, Hook::RoutineStep, routine * 16 + step, "routine " + std::to_string(routine));
}
void Probe::Call(int name) { world_.Run(id_, Hook::Call, name, std::string("call ") + kNames[name]); }
void UpdatingProbe::Update() { world_.Run(id_, Hook::Update, 0, "Update"); }

// ---- the reference: every component, in creation order, every frame ----

class ReferenceWorld : public World {
 public:
  explicit ReferenceWorld(std::uint64_t seed) : World(seed) {}
  int ObjectCount() const override { return static_cast<int>(objects_.size()); }
  int ComponentCount() const override { return static_cast<int>(components_.size()); }
  bool ObjectGone(int o) const override { return objects_[o].destroying; }
  bool ComponentGone(int c) const override { return components_[c].destroying; }

  void Toggle(int c) override {
    Comp& x = components_[c];
    x.enabled = !x.enabled;
    MarkChanged(x.object);
    if (!ActiveInHierarchy(x.object)) return;
    if (x.enabled) {
      Awake(c);
      Enable(c);
    } else {
      Disable(c);
    }
  }
  void ToggleActive(int o) override {
    const bool was = ActiveInHierarchy(o);
    objects_[o].active = !objects_[o].active;
    if (ActiveInHierarchy(o) != was) {
      if (was) {
        for (const int c : Collect(o, false)) {
          if (components_[c].destroying) continue;
          Disable(c);
          StopRoutines(c);
        }
      } else {
        for (const int c : Collect(o, true)) {
          if (components_[c].destroying || !ActiveInHierarchy(components_[c].object)) continue;
          Awake(c);
          Enable(c);
        }
      }
    }
    MarkChanged(o);
  }
  // A change of the tree is a change of the parent: what sleeps there or above wakes.
  void DestroyObject(int o) override {
    if (objects_[o].parent >= 0) MarkChanged(objects_[o].parent);
    MarkDestroying(o);
    destroyedObjects_.push_back(o);
  }
  void DestroyComponent(int c) override {
    Comp& x = components_[c];
    MarkChanged(x.object);
    x.destroying = true;
    EndTimers(c);
    Disable(c);
    if (x.awoken) {
      x.awoken = false;
      Say(c, "OnDestroy");
    }
    destroyedComponents_.push_back(c);
  }
  int CreateObject(int parent, bool inactive) override {
    objects_.push_back({parent, true, false, {}, {}});
    const int o = ObjectCount() - 1;
    if (parent >= 0) {
      objects_[parent].children.push_back(o);
      MarkChanged(parent);
    }
    if (inactive) ToggleActive(o);
    return o;
  }
  void AddComponent(int o, bool updates, bool disabled) override {
    Comp x;
    x.object = o;
    x.updates = updates;
    components_.push_back(x);
    const int c = ComponentCount() - 1;
    objects_[o].components.push_back(c);
    MarkChanged(o);
    if (ActiveInHierarchy(o)) {
      Awake(c);
      Enable(c);
    }
    if (disabled) Toggle(c);
  }
  void Sleep(int c, bool keys, bool onChange) override {
    Comp& x = components_[c];
    if (!x.sleeping) {
      x.sleeping = true;
      x.wakesOnKeys = false;
      x.wakesOnChange = onChange;
    }
    if (keys) x.wakesOnKeys = true;
  }
  void Wake(int c) override { components_[c].sleeping = false; }
  void MarkChanged(int o) override {
    for (; o >= 0; o = objects_[o].parent) {
      for (const int c : objects_[o].components) {
        if (components_[c].wakesOnChange) components_[c].sleeping = false;
      }
    }
  }
  void StartRoutine(int c, int steps) override {
    Comp& x = components_[c];
    if (!ActiveInHierarchy(x.object)) return;
    x.routines.push_back({x.routinesStarted++, steps, 0, frame, false});
  }
  void Invoke(int c, int name, int delay, int period) override {
    components_[c].calls.push_back({name, frame + delay, period, false});
  }
  void CancelInvoke(int c, int name) override {
    for (Call& call : components_[c].calls) {
      if (call.name == name) call.cancelled = true;
    }
  }
  void QueueKey() override { keyQueued_ = true; }

  void Step() override {
    ++frame;
    if (std::exchange(keyQueued_, false)) {
      for (Comp& x : components_) {
        if (x.sleeping && x.wakesOnKeys) x.sleeping = false;
      }
    }
    const auto made = static_cast<std::size_t>(ComponentCount());
    for (std::size_t c = 0; c < made; ++c) {
      Comp& x = components_[c];
      if (x.started || !x.awoken || !Live(x)) continue;
      x.started = true;
      Run(static_cast<int>(c), Hook::Start, 0, "Start");
    }
    for (std::size_t c = 0; c < components_.size(); ++c) {
      const Comp& x = components_[c];
      if (x.started && x.updates && Live(x) && !x.sleeping)
        Run(static_cast<int>(c), Hook::Update, 0, "Update");
    }
    const auto timed = static_cast<std::size_t>(ComponentCount());
    for (std::size_t c = 0; c < timed; ++c) StepTimers(static_cast<int>(c));
    FlushDestroyed();
  }

 private:
  struct Object {
    int parent;
    bool active;
    bool destroying;
    std::vector<int> children;
    std::vector<int> components;
  };
  struct RoutineRun {
    int number;
    int steps;
    int done;
    int lastFrame;  // it waits for a frame after this one
    bool stopped;
  };
  struct Call {
    int name;
    int due;  // the frame
    int period;
    bool cancelled;
  };
  struct Comp {
    int object = -1;
    bool updates = true;
    bool enabled = true;
    bool awoken = false;
    bool enableDelivered = false;
    bool started = false;
    bool destroying = false;
    bool sleeping = false;
    bool wakesOnKeys = false;
    bool wakesOnChange = false;
    int routinesStarted = 0;
    std::vector<RoutineRun> routines;
    std::vector<Call> calls;
  };

  bool ActiveInHierarchy(int o) const {
    for (; o >= 0; o = objects_[o].parent) {
      if (!objects_[o].active || objects_[o].destroying) return false;
    }
    return true;
  }
  bool Live(const Comp& x) const { return x.enabled && !x.destroying && ActiveInHierarchy(x.object); }
  void Awake(int c) {
    Comp& x = components_[c];
    if (x.awoken || x.destroying) return;
    x.awoken = true;
    Say(c, "Awake");
  }
  void Enable(int c) {
    Comp& x = components_[c];
    if (x.enableDelivered || !x.enabled || x.destroying || !x.awoken || !ActiveInHierarchy(x.object)) return;
    x.enableDelivered = true;
    Say(c, "OnEnable");
  }
  void Disable(int c) {
    Comp& x = components_[c];
    if (!x.enableDelivered) return;
    x.enableDelivered = false;
    Say(c, "OnDisable");
  }
  void StopRoutines(int c) {
    for (RoutineRun& r : components_[c].routines) r.stopped = true;
  }
  void EndTimers(int c) {
    StopRoutines(c);
    for (Call& call : components_[c].calls) call.cancelled = true;
  }
  // The components of a subtree in tree order; only its active part when `activeOnly`.
  std::vector<int> Collect(int o, bool activeOnly) const {
    std::vector<int> out;
    CollectInto(o, activeOnly, out);
    return out;
  }
  void CollectInto(int o, bool activeOnly, std::vector<int>& out) const {
    const Object& x = objects_[o];
    if (activeOnly && (!x.active || x.destroying)) return;
    out.insert(out.end(), x.components.begin(), x.components.end());
    for (const int child : x.children) CollectInto(child, activeOnly, out);
  }
  void MarkDestroying(int o) {
    objects_[o].destroying = true;
    for (const int c : objects_[o].components) {
      components_[c].destroying = true;
      EndTimers(c);
    }
    for (const int child : objects_[o].children) MarkDestroying(child);
  }

  void StepTimers(int c) {
    // Routines in the order they started, then calls; those started during the step wait.
    const std::size_t routines = components_[c].routines.size();
    for (std::size_t i = 0; i < routines; ++i) {
      const Comp& x = components_[c];
      if (x.routines[i].stopped) continue;
      if (x.destroying || !ActiveInHierarchy(x.object)) break;
      if (x.routines[i].lastFrame >= frame) continue;
      RoutineRun& r = components_[c].routines[i];
      r.lastFrame = frame;
      const int number = r.number;
      const int step = r.done++;
      if (r.done == r.steps) r.stopped = true;
      Run(c, Hook::RoutineStep, number * 16 + step, "routine " + std::to_string(number));
    }
    const std::size_t calls = components_[c].calls.size();
    for (std::size_t i = 0; i < calls; ++i) {
      Call& call = components_[c].calls[i];
      if (call.cancelled || components_[c].destroying || call.due > frame) continue;
      if (call.period > 0) {
        call.due += call.period;
      } else {
        call.cancelled = true;
      }
      const int name = call.name;  // `call` may move as calls are added
      Run(c, Hook::Call, name, std::string("call ") + kNames[name]);
    }
  }

  void FlushDestroyed() {
    for (const int c : std::exchange(destroyedComponents_, {}))
      std::erase(objects_[components_[c].object].components, c);
    while (!destroyedObjects_.empty()) {
      const std::vector<int> batch = std::exchange(destroyedObjects_, {});
      for (const int o : batch) {
        for (const int c : Collect(o, false)) {
          Comp& x = components_[c];
          x.destroying = true;
          EndTimers(c);
          Disable(c);
          if (x.awoken) {
            x.awoken = false;
            Say(c, "OnDestroy");
          }
        }
      }
      for (const int o : batch) {
        const int parent = objects_[o].parent;
        if (parent >= 0 && objects_[parent].destroying) continue;
        if (parent >= 0) std::erase(objects_[parent].children, o);
      }
    }
  }

  std::vector<Object> objects_;
  std::vector<Comp> components_;
  std::vector<int> destroyedComponents_;
  std::vector<int> destroyedObjects_;
  bool keyQueued_ = false;
};

// ---- running programs ----

// Runs one program on both; returns where they first parted, or nothing.
std::string Compare(std::uint64_t seed) {
  EngineWorld real(seed);
  ReferenceWorld plain(seed);
  real.Setup();
  plain.Setup();
  real.Check();
  for (int frame = 0; frame <= kFrames; ++frame) {
    if (frame > 0) {
      real.Step();
      plain.Step();
      real.Check();
    }
    real.Outside();
    plain.Outside();
    real.Check();
    if (real.log != plain.log) {
      std::string out = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + "\n engine:";
      for (const auto& line : real.log) out += " [" + line + "]";
      out += "\n reference:";
      for (const auto& line : plain.log) out += " [" + line + "]";
      return out;
    }
    real.log.clear();
    plain.log.clear();
  }
  return {};
}

std::uint64_t SeedCount() {
  const char* many = std::getenv("DAUB_SCHEDULER_SEEDS");
  return many != nullptr ? std::strtoull(many, nullptr, 10) : 1000;
}

TEST(FrameSchedulerRandom, RunsWhatAWalkOverEveryComponentWouldRun) {
  const std::uint64_t seeds = SeedCount();
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    const std::string parted = Compare(seed);
    ASSERT_TRUE(parted.empty()) << parted;
  }
}

}  // namespace
}  // namespace daub
