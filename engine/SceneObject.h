// Scene objects: a tree of named, tagged objects, each with a UI rectangle and components.
// Ownership lives in the tree (a parent owns its children); references across frames are handles.
#pragma once

#include <cstdint>
#include <cstring>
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
  friend bool operator==(const RectTransform&, const RectTransform&) = default;
};

class SceneObject;

// Write access to a field that components look at (a rectangle, a colour): when the statement
// (or scope) holding it ends, its object is marked changed if the field now differs from what
// it was, so what sleeps until that object changes wakes. While someone could be woken a write
// costs a copy and a compare; otherwise nothing (the field's bits are kept only then).
template <class T>
class FieldEdit {
 public:
  FieldEdit(T& field, SceneObject* object);
  ~FieldEdit();
  FieldEdit(const FieldEdit&) = delete;
  FieldEdit& operator=(const FieldEdit&) = delete;
  FieldEdit(FieldEdit&&) = delete;
  FieldEdit& operator=(FieldEdit&&) = delete;
  T* operator->() const { return field_; }
  T& operator*() const { return *field_; }

 private:
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(std::uint32_t) == 0,
                "an edited field is compared as words of bits");
  static constexpr std::size_t kWords = sizeof(T) / sizeof(std::uint32_t);
  T* field_;
  SceneObject* object_;           // null: nobody can be watching, so nothing is compared
  std::uint32_t before_[kWords];  // the field's bits as they were, kept only for a compare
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
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag);

  // The rectangle and the alpha are private so that no writer can forget to mark the object
  // changed: every write goes through a setter that compares first.
  const RectTransform& GetRect() const { return rect_; }
  void SetRect(const RectTransform& rect);
  FieldEdit<RectTransform> EditRect() { return {rect_, this}; }
  float Alpha() const { return alpha_; }  // multiplies the alpha of everything drawn in this subtree
  void SetAlpha(float alpha);

  bool ActiveSelf() const { return active_; }
  // It and all its ancestors are active (and none is being destroyed). Kept up to date on every
  // change, since the engine asks it of every component every frame.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Says that something components look at changed on this object: components sleeping until a
  // change here or under them are updated again. Every look setter of the engine and every
  // change of the tree calls it; game code has no need to.
  void MarkChanged();
  // False when MarkChanged would find nobody to wake (known without a walk): an edit then need
  // not compare.
  bool MayWake() const { return noSleeperAboveSince_ != *engineSleeps_; }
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
  const std::uint64_t* engineSleeps_;  // the scheduler's count of sleeps (FrameScheduler::Sleeps)
  std::string name_;
  RectTransform rect_;
  float alpha_ = 1;
  std::string tag_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool persistent_ = false;
  bool mayHoldCanvas_ = false;
  bool mayHoldGraphic_ = false;
  int sleepers_ = 0;  // components on this object sleeping until a change
  // The engine's count of sleeps when a walk up from here last found no sleeper: until the next
  // sleep anywhere, a change here has nobody to wake.
  std::uint64_t noSleeperAboveSince_ = ~std::uint64_t{0};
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

template <class T>
FieldEdit<T>::FieldEdit(T& field, SceneObject* object)
    : field_(&field), object_(object != nullptr && object->MayWake() ? object : nullptr) {
  if (object_ != nullptr) std::memcpy(before_, field_, sizeof(T));
}

template <class T>
FieldEdit<T>::~FieldEdit() {
  if (object_ == nullptr) return;  // nobody to wake: no compare
  // The fields edited are all floats: their bits compare word by word, inline and without a
  // branch per field (a zero's sign counts as a change).
  std::uint32_t now[kWords];
  std::memcpy(now, field_, sizeof(T));
  std::uint32_t differs = 0;
  for (std::size_t i = 0; i < kWords; ++i) differs |= now[i] ^ before_[i];
  if (differs != 0) object_->MarkChanged();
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
