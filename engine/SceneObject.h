// Scene objects: a tree of named, tagged objects, each with a UI rectangle and components.
// Ownership lives in the tree (a parent owns its children); references across frames are handles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/RecycledMemory.h"

namespace daub {

class Engine;
class Canvas;
class Graphic;

// The UI rectangle, in the units of the canvas's reference resolution; y grows upwards.
struct RectTransform {
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec3 anchoredPosition{};  // z is the depth
  Vec2 sizeDelta{100, 100};
  Vec3 localScale{1, 1, 1};
  Vec3 localRotation{};  // Euler angles in degrees
};

// The owning lists of the scene tree (children, components, the roots).
template <class T>
using OwnedList = std::vector<std::unique_ptr<T>, detail::RecycledAllocator<std::unique_ptr<T>>>;

class SceneObject : public Tracked {
 public:
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;
  // Freed objects' memory is reused for new ones (engine/RecycledMemory.h).
  static void* operator new(std::size_t size) { return detail::TakeRecycled(size); }
  static void operator delete(void* memory, std::size_t size) { detail::GiveRecycled(memory, size); }

  Engine& GetEngine() const { return *engine_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

  RectTransform rect;
  float alpha = 1;  // multiplies the alpha of everything drawn in this subtree

  bool ActiveSelf() const { return active_; }
  // It and all its ancestors are active (and none is being destroyed). Kept up to date on every
  // change, since the engine asks it of every component every frame.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Says that a field that components look at (a colour, a number) changed on this object:
  // components sleeping until a change here or under them are updated again. Button and Text
  // setters call it themselves.
  void MarkChanged();
  bool IsDestroying() const { return destroying_; }

  SceneObject* Parent() const { return parent_; }
  // Moves this object under `parent` (null: to the scene root), at the end of its children.
  void SetParent(SceneObject* parent);
  std::size_t ChildCount() const { return children_.size(); }
  SceneObject* Child(std::size_t index) const { return children_[index].get(); }
  int SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  // Direct child by name, or null.
  SceneObject* FindChild(const std::string& name) const;
  // Any descendant by name (depth first), or null.
  SceneObject* FindDescendant(const std::string& name) const;
  // Path from the scene root, names joined by '/'.
  std::string Path() const;

  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Calls `fn(T&)` on each of GetComponentsInChildren, in its order, without making the list.
  template <class T, class Fn>
  void ForEachComponentInChildren(bool includeInactive, Fn&& fn) const;
  const OwnedList<Component>& Components() const { return components_; }
  // Whether a canvas or a graphic was ever attached here (never cleared): a hit test looks through
  // the components of only such objects.
  bool MayHoldCanvas() const { return mayHoldCanvas_; }
  bool MayHoldGraphic() const { return mayHoldGraphic_; }
  // Graphics that are raycast targets (enabled or not) on this object and under it: a hit test
  // looks into only the subtrees that hold one.
  int RaycastTargetsBelow() const { return raycastTargets_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Graphic;
  friend class FrameScheduler;
  // `isCanvas` and `isGraphic` say what the component is, known where its type is.
  Component& AttachComponent(std::unique_ptr<Component> component, bool isCanvas, bool isGraphic);
  // Adds `delta` raycast targets to this object's count and to every ancestor's.
  void CountRaycastTargets(int delta);
  // Whether a component counts as a raycast target here.
  static bool CountsAsRaycastTarget(const Component& component);
  // Works out activeInHierarchy_ again for this subtree from the parent's.
  void RefreshActiveInHierarchy();

  Engine* engine_;
  std::string name_;
  std::string tag_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool mayHoldCanvas_ = false;
  bool mayHoldGraphic_ = false;
  int sleepers_ = 0;  // components on this object sleeping until a change
  int raycastTargets_ = 0;
  SceneObject* parent_ = nullptr;
  OwnedList<SceneObject> children_;
  OwnedList<Component> components_;
};

namespace detail {

// Whether a component is a T, remembered by its dynamic type: a failed dynamic_cast compares
// type names character by character, and GetComponent asks the same few questions of the same
// few types every frame. The answer depends on the types alone. Main thread only, as the engine.
// A question asked again is answered inline; only the first time for a type goes out of line.
template <class T>
std::vector<std::uint8_t>& KnownTypes() {
  static std::vector<std::uint8_t> known;  // by type index: 0 not asked yet, 1 a T, 2 not
  return known;
}

template <class T>
[[gnu::noinline]] bool LearnIsA(const Component* component, std::uint32_t type) {
  auto& known = KnownTypes<T>();
  if (type >= known.size()) known.resize(type + 1, 0);
  const bool is = dynamic_cast<const T*>(component) != nullptr;
  known[type] = is ? 1 : 2;
  return is;
}

template <class T>
bool IsA(const Component* component) {
  const std::uint32_t type = component->TypeIndex();
  const auto& known = KnownTypes<T>();
  if (type < known.size() && known[type] != 0) [[likely]]
    return known[type] == 1;
  return LearnIsA<T>(component, type);
}

template <class T>
T* As(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace detail

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Every component made here is exactly a T: the type index learnt from the first spares the
  // rest a look-up by type_info when the attach asks what they are.
  static const std::uint32_t typeIndex = component->TypeIndex();
  component->typeIndex_ = typeIndex;
  // A T that is a canvas or a graphic derives from its complete type, so the answers are right
  // wherever this is compiled.
  return static_cast<T&>(
      AttachComponent(std::move(component), std::is_base_of_v<Canvas, T>, std::is_base_of_v<Graphic, T>));
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : components_) {
    if (!c->IsDestroying() && detail::IsA<T>(c.get())) return detail::As<T>(c.get());
  }
  return nullptr;
}

template <class T, class Fn>
void SceneObject::ForEachComponentInChildren(bool includeInactive, Fn&& fn) const {
  if (!includeInactive && !active_) return;
  for (const auto& c : components_) {
    if (!c->IsDestroying() && detail::IsA<T>(c.get())) fn(*detail::As<T>(c.get()));
  }
  for (const auto& child : children_) child->ForEachComponentInChildren<T>(includeInactive, fn);
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  ForEachComponentInChildren<T>(includeInactive, [&out](T& c) { out.push_back(&c); });
  return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  // The first of GetComponentsInChildren, found without listing the rest.
  if (!includeInactive && !active_) return nullptr;
  if (T* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

// Asked of every component every frame, so it is inline.
inline bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroying_ && object_ != nullptr && object_->ActiveInHierarchy();
}

// Asked many times a frame by game code, so it is inline too.
inline Engine& Component::GetEngine() const { return object_->GetEngine(); }

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

// Run by the engine's timer pass for each due component every frame, so it is inline.
inline bool Component::StepTimers(const Time& now) {
  // Most timed components have one routine and no calls, and most of their steps resume it and
  // see it wait again with no timer started, stopped or cancelled on the way (the count of edits
  // stands still): the short way, the same steps.
  if (routines_.size() != 1 || !invokes_.empty() || routines_[0].Stopped() || destroying_ ||
      !object_->ActiveInHierarchy()) [[unlikely]] {
    return StepAllTimers(now);
  }
  ++timerBusy_;
  const std::uint32_t edits = timerEdits_;
  WakeTimes next = routines_[0].wake;
  const bool finished = routines_[0].routine.Poll(now, next);
  if (finished || timerEdits_ != edits) [[unlikely]] {
    return EndOnlyRoutineStep(now, finished, next);
  }
  --timerBusy_;
  routines_[0].wake = next;
  wake_ = next;
  return true;
}

}  // namespace daub
