// The engine: the scene tree, the frame loop, scenes by name, finding, time and the services
// (input, tweens, audio, stored settings, random, event journal). One engine per process; game
// components reach it through their object or Engine::Current().
//
// Each frame, in order:
//   1. time advances (delta = frame time x time scale; scene time += delta)
//   2. a pending scene load takes effect (built, woken, then onSceneLoaded is raised)
//   3. input: queued taps and keys are dispatched (the dispatcher's onTap is raised per tap); on
//      a frame with keys, components sleeping until a key (Component::SleepUntilKeyOrChanged)
//      are woken
//   4. Start for every component due, then Update for every active, enabled component
//      (creation order; components created during the pass start next frame). A component
//      sleeping until a change (Component::SleepUntilChanged) is skipped until its object or
//      one under it changes; woken during the pass, it is updated in it when it comes later in
//      creation order than the component being updated, as polling every frame would do
//   5. routines resume, then delayed and repeating calls that are due, then tweens advance
//   6. deferred destruction; stored settings are flushed if they changed
//   7. the frame is drawn (when a drawer is attached)
#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/FrameScheduler.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/WatchedValue.h"

namespace daub {

// Edges of the screen, in screen pixels, that a notch, rounded corners or system bars cover.
// Controls stay inside them; background art may run under them. The platform layer fills them
// in (the page's CSS safe-area insets in the browser, an option on the desktop).
struct SafeAreaInsets {
  int top = 0;
  int bottom = 0;
  int left = 0;
  int right = 0;
  bool operator==(const SafeAreaInsets&) const = default;
};

struct Screen {
  Screen() = default;
  Screen(int w, int h, std::string model = "Desktop", SafeAreaInsets insets = {})
      : width(w), height(h), deviceModel(std::move(model)), safeArea(insets) {}
  int width = 1080;
  int height = 1920;
  std::string deviceModel = "Desktop";
  SafeAreaInsets safeArea;
  bool operator==(const Screen&) const = default;
};

// A template for objects created during play: a name and the code that builds the object's
// components and children. Instantiate runs it and wakes the result inside the call.
struct Prefab {
  std::string name;
  std::function<void(SceneObject&)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

class Engine;
using SceneBuilder = std::function<void(Engine&)>;

class FrameDrawer {
 public:
  virtual ~FrameDrawer() = default;
  virtual void Draw(Engine& engine) = 0;
};

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  // Services.
  Time& GetTime() { return time_; }
  const Time& GetTime() const { return time_; }
  const Screen& GetScreen() const { return screen_; }
  // The same, for a sleeping component to watch (WatchedValue::AddReader).
  const WatchedValue<Screen>& WatchedScreen() const { return screen_; }
  // A new screen to lay out on (a resize, a rotation, other insets): when it differs from the one
  // before, ScreenChanged is raised, so what fits itself to the screen need not look every frame.
  void SetScreen(Screen screen);
  Event<>& ScreenChanged() { return screenChanged_; }
  InputDispatcher& Input() { return input_; }
  TweenManager& Tweens() { return tweens_; }
  SettingsStore& Settings() { return *settings_; }
  void SetSettings(std::unique_ptr<SettingsStore> store);
  AudioDevice& Audio() { return *audio_; }
  void SetAudioDevice(std::unique_ptr<AudioDevice> device);
  Pcg32& Random() { return random_; }
  EventJournal& Events() { return events_; }
  // Outside services (the platform's answers, the ad service) ticked at the end of step 5 with
  // the unscaled frame time. Returns an id for RemoveService.
  int AddService(std::function<void(float)> tick);
  void RemoveService(int id);

  // The frame.
  void Step(float realDeltaSeconds);
  void StepFixed() { Step(fixedFrameTime); }
  float fixedFrameTime = 1.0f / 60.0f;
  void SetDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
  FrameDrawer* Drawer() const { return drawer_; }

  // Development keys (the editor-only shortcuts of the game) work only in development mode.
  bool devMode = false;
  void QueueKey(const std::string& key) { queuedKeys_.push_back(key); }
  // True during the frame in which the key went down (and only in development mode).
  // Asked every frame by several components, so it takes a view, no string is made and a frame
  // without keys is answered inline.
  bool WasKeyPressed(std::string_view key) const {
    return !keysThisFrame_.empty() && KeyPressedInDevMode(key);
  }
  // The same for a key a player may use in any build (Escape for the settings panel).
  bool WasPlayerKeyPressed(std::string_view key) const {
    return !keysThisFrame_.empty() && KeyPressedThisFrame(key);
  }
  // Whether this frame has any key at all: code that answers several keys asks this first.
  bool AnyKeyThisFrame() const { return !keysThisFrame_.empty(); }

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return scenes_.contains(name); }
  // Replaces the open scene at the start of the next frame.
  void LoadScene(const std::string& name);
  const std::string& ActiveSceneName() const { return activeScene_; }
  const std::string& PendingSceneName() const { return pendingScene_; }
  std::vector<std::string> SceneNames() const;
  // Raised with the scene's name once a loaded scene is built and awake.
  Event<const std::string&> onSceneLoaded;

  // Objects.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  SceneObject& Instantiate(const Prefab& prefab, SceneObject* parent = nullptr);
  void Destroy(SceneObject& object);
  void Destroy(SceneObject& object, float delaySeconds);
  void Destroy(Component& component);
  // Keeps a root object alive across scene loads.
  void MarkPersistent(SceneObject& object);
  std::size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(std::size_t index) const { return roots_[index].get(); }
  std::size_t LiveObjectCount() const { return liveObjects_; }
  // Canvas components attached to objects that are not freed yet (destroyed ones included until
  // the end of their frame).
  std::size_t CanvasCount() const { return canvases_; }
  std::size_t RunningRoutineCount() const;

  // Finding; only objects active in hierarchy are found.
  SceneObject* FindWithTag(const std::string& tag) const;
  std::vector<SceneObject*> FindObjectsWithTag(const std::string& tag) const;
  SceneObject* FindByName(const std::string& name) const;
  // Active objects whose chain of ancestors holds the earlier names in order ("Board_1/Button_7").
  std::vector<SceneObject*> FindByPath(const std::string& path) const;
  template <class T>
  T* FindObjectOfType() const;
  template <class T>
  std::vector<T*> FindObjectsOfType() const;

  // Visits every object in tree (draw) order; `visit` (any callable taking a SceneObject& and
  // returning bool) returns false to skip the subtree.
  template <class Visit>
  void VisitTree(const Visit& visit) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) VisitSubtree(*roots_[i], visit);
  }

  // What runs when in each frame; read-only, for checks (FrameScheduler::CheckInvariants).
  const FrameScheduler& Scheduler() const { return scheduler_; }

 private:
  friend class SceneObject;
  friend class Component;

  template <class Visit>
  static void VisitSubtree(SceneObject& object, const Visit& visit) {
    if (!visit(object)) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) VisitSubtree(*object.Child(i), visit);
  }
  bool KeyPressedInDevMode(std::string_view key) const;
  bool KeyPressedThisFrame(std::string_view key) const;
  void BeginSceneLoad();
  void WakeTree(SceneObject& root);
  void WakeComponent(Component& c);
  void DeliverEnable(Component& c);
  void DeliverDisable(Component& c);
  void OnActivationChanged(SceneObject& object, bool nowActive);
  void TearDown(SceneObject& object);
  static void MarkDestroying(SceneObject& object, std::vector<Component*>& components);
  // Keeps the objects of each tag at hand, so finding by tag visits only them.
  void Retag(SceneObject& object, const std::string& from, const std::string& to);
  // Tagged objects that are active in hierarchy, in tree order.
  std::vector<SceneObject*> ActiveTagged(const std::string& tag, bool firstOnly) const;
  // Most frames nothing is due, nothing was destroyed and the list of every component needs no
  // compaction: they are over after these tests, inline.
  void FlushDestroyed() {
    if (time_.time + kTimeTolerance < earliestDelayedDue_ && destroyedComponents_.empty() &&
        destroyQueue_.empty() && !scheduler_.WantsCompaction())
      return;
    FlushDestroyedNow();
  }
  void FlushDestroyedNow();
  // Destroys the objects whose delayed destruction is due.
  void DestroyDue();
  bool Waking() const { return suppressWake_ == 0; }

  Time time_;
  WatchedValue<Screen> screen_;
  Event<> screenChanged_;
  InputDispatcher input_;
  TweenManager tweens_;
  std::unique_ptr<SettingsStore> settings_;
  std::unique_ptr<AudioDevice> audio_;
  Pcg32 random_;
  EventJournal events_;
  FrameDrawer* drawer_ = nullptr;

  std::map<std::string, SceneBuilder> scenes_;
  std::string activeScene_;
  std::string pendingScene_;

  OwnedList<SceneObject> roots_;
  std::unordered_map<std::string, std::vector<SceneObject*>> tagged_;  // looked up by tag, never walked
  FrameScheduler scheduler_{roots_, time_};
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> destroyedComponents_;
  std::vector<std::vector<Component*>> spareLists_;  // see engine/ScratchList.h
  struct DelayedDestroy {
    Handle<SceneObject> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  static constexpr double kNothingDue = std::numeric_limits<double>::infinity();
  static constexpr double kTimeTolerance = 1e-5;  // a delayed destruction this close to due is due
  double earliestDelayedDue_ = kNothingDue;
  std::size_t liveObjects_ = 0;
  std::size_t canvases_ = 0;
  int suppressWake_ = 0;
  struct Service {
    int id;
    std::function<void(float)> tick;
  };
  std::vector<Service> services_;
  int nextServiceId_ = 1;
  std::vector<std::string> queuedKeys_;
  std::vector<std::string> keysThisFrame_;
};

template <class T>
T* Engine::FindObjectOfType() const {
  for (Component* c : scheduler_.Components()) {
    if (c == nullptr || c->IsDestroying() || !c->Object().ActiveInHierarchy()) continue;
    if (detail::IsA<T>(c)) return detail::As<T>(c);
  }
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType() const {
  std::vector<T*> out;
  for (Component* c : scheduler_.Components()) {
    if (c == nullptr || c->IsDestroying() || !c->Object().ActiveInHierarchy()) continue;
    if (detail::IsA<T>(c)) out.push_back(detail::As<T>(c));
  }
  return out;
}

}  // namespace daub
