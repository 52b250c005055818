/*
 * Maintains the object tree and the values cached along it: activity flows down from parents to
 * children, while raycast target counts flow up to the ancestors. The setters for name, tag,
 * rectangle and alpha ignore an equal value and otherwise end in MarkChanged, which climbs to the
 * root and wakes the components sleeping on the objects it passes. A move hands the owning pointer
 * from one list to another and refreshes the cached activity before the engine hears of a change.
 */
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), engineSleeps_(&engine.scheduler_.Sleeps()), name_(std::move(name)) {
  ++engine_->liveObjects_;
}

SceneObject::~SceneObject() {
  // Children first, then our own components.
  children_.clear();
  // Done while the components still exist, since IsA reads each one's type.
  if (mayHoldCanvas_) {
    for (const auto& c : components_) {
      if (detail::IsA<Canvas>(c.get())) --engine_->canvases_;
    }
  }
  components_.clear();
  if (!tag_.empty()) engine_->Retag(*this, tag_, {});
  --engine_->liveObjects_;
}

void SceneObject::SetName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  MarkChanged();  // found by name
}

void SceneObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  engine_->Retag(*this, tag_, tag);
  tag_ = std::move(tag);
  MarkChanged();
}

void SceneObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached flag, so a parent must be refreshed before its children; the
  // recursion below keeps that order.
  const bool now = active_ && !destroying_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // A subtree below an object whose state did not change is already right.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (const auto& child : children_) child->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  // The engine hears only of a change in effect: switching an object on under an inactive parent
  // sets active_ but leaves both readings false.
  const bool was = ActiveInHierarchy();
  active_ = active;
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  if (was != now) engine_->OnActivationChanged(*this, now);
  MarkChanged();
}

void SceneObject::MarkChanged() {
  // Nothing can be woken while nothing sleeps anywhere, nor while nothing fell asleep since a
  // walk from here found nobody: no walk then. Animated objects are marked every frame.
  if (engine_->scheduler_.SleeperCount() == 0 || noSleeperAboveSince_ == engine_->scheduler_.Sleeps()) return;
  bool any = false;
  for (SceneObject* o = this; o != nullptr; o = o->parent_) {
    if (o->sleepers_ > 0) {
      any = true;
      engine_->scheduler_.WakeSleepers(*o);
    }
  }
  // Stored only when the whole walk found nobody. If the count of sleeps is 7, further changes
  // here return at once until it moves on; after a walk that woke someone, the next change walks
  // again.
  if (!any) noSleeperAboveSince_ = engine_->scheduler_.Sleeps();
}

void SceneObject::SetRect(const RectTransform& rect) {
  if (rect == rect_) return;
  rect_ = rect;
  MarkChanged();
}

void SceneObject::SetAlpha(float alpha) {
  if (alpha == alpha_) return;
  alpha_ = alpha;
  MarkChanged();
}

void SceneObject::SetParent(SceneObject* parent) {
  if (parent == parent_) return;
  // Moving under a descendant would close a loop of owners cut off from the roots, and walks up
  // parent_ would never end.
  for (const SceneObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) return;  // never under our own subtree
  }
  const bool was = ActiveInHierarchy();
  auto& from = parent_ != nullptr ? parent_->children_ : engine_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Held here while it is in neither list; erasing the slot while it still owned the object would
  // destroy it.
  std::unique_ptr<SceneObject> self = std::move(*it);
  from.erase(it);
  SceneObject* const fromParent = parent_;
  // The count covers the whole subtree and follows it: with 3 targets, the old ancestors lose 3
  // and the new ones gain 3.
  if (parent_ != nullptr) parent_->CountRaycastTargets(-raycastTargets_);
  parent_ = parent;
  if (parent_ != nullptr) parent_->CountRaycastTargets(raycastTargets_);
  auto& to = parent != nullptr ? parent->children_ : engine_->roots_;
  to.push_back(std::move(self));
  RefreshActiveInHierarchy();
  const bool now = ActiveInHierarchy();
  if (was != now) engine_->OnActivationChanged(*this, now);
  // Both parents' subtrees changed, and what lies above this object: each object's memory of
  // having nobody above to wake holds no more.
  engine_->scheduler_.NoteTreeMove();
  if (fromParent != nullptr) fromParent->MarkChanged();
  MarkChanged();
}

int SceneObject::SiblingIndex() const {
  const auto& list = parent_ != nullptr ? parent_->children_ : engine_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ != nullptr ? parent_->children_ : engine_->roots_;
  const int current = SiblingIndex();
  if (current < 0) return;
  std::unique_ptr<SceneObject> self = std::move(list[static_cast<std::size_t>(current)]);
  list.erase(list.begin() + current);
  // Clamped after the removal, so the index means the final position: among four children, moving
  // the first to 3 (or to 9) puts it last.
  index = std::min(index, list.size());
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  if (parent_ != nullptr && index != static_cast<std::size_t>(current)) parent_->MarkChanged();
}

SceneObject* SceneObject::FindChild(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->name_ == name && !c->destroying_) return c.get();
  }
  return nullptr;
}

SceneObject* SceneObject::FindDescendant(const std::string& name) const {
  for (const auto& c : children_) {
    if (c->destroying_) continue;
    // A name is tested before the subtree below it, yet a deep match under an earlier child wins
    // over a later direct child.
    if (c->name_ == name) return c.get();
    if (SceneObject* found = c->FindDescendant(name)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const {
  std::string path = name_;
  for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void SceneObject::CountRaycastTargets(int delta) {
  if (delta == 0) return;
  for (SceneObject* o = this; o != nullptr; o = o->parent_) o->raycastTargets_ += delta;
}

bool SceneObject::CountsAsRaycastTarget(const Component& component) {
  return detail::IsA<Graphic>(&component) && static_cast<const Graphic&>(component).RaycastTarget();
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, bool isCanvas, bool isGraphic) {
  component->object_ = this;
  // Taken before the pointer is moved into the list; the reference stays good because the
  // component itself does not move.
  Component& c = *component;
  if (isCanvas) {
    mayHoldCanvas_ = true;
    ++engine_->canvases_;
  }
  if (isGraphic) {
    mayHoldGraphic_ = true;
    if (static_cast<const Graphic&>(c).RaycastTarget()) CountRaycastTargets(1);
  }
  // Most objects carry one to four components: growing from two saves a reallocation.
  if (components_.empty()) components_.reserve(2);
  components_.push_back(std::move(component));
  engine_->scheduler_.Register(c);
  MarkChanged();
  if (engine_->Waking() && ActiveInHierarchy()) {
    engine_->WakeComponent(c);
    engine_->DeliverEnable(c);
  }
  return c;
}

}  // namespace daub
