#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"

namespace daub {
namespace {

// What "active in hierarchy" means, walked out in full.
bool Walked(const SceneObject& o) {
  for (const SceneObject* p = &o; p != nullptr; p = p->Parent()) {
    if (!p->ActiveSelf() || p->IsDestroying()) return false;
  }
  return true;
}

// The engine keeps the answer up to date instead of walking: after any mix of activation,
// re-parenting, creation under inactive parents and destruction it agrees with the walk.
TEST(ActiveInHierarchyTest, StaysTheWalkedAnswerThroughEveryChange) {
  Engine engine;
  std::vector<Handle<SceneObject>> objects;
  objects.emplace_back(&engine.CreateObject("root"));
  Pcg32 random(2024);
  for (int step = 0; step < 3000; ++step) {
    std::vector<SceneObject*> live;
    for (const auto& h : objects) {
      if (SceneObject* o = h.Get()) live.push_back(o);
    }
    if (live.empty()) {
      objects.emplace_back(&engine.CreateObject("root"));
      continue;
    }
    SceneObject& a = *live[static_cast<std::size_t>(random.Range(0, static_cast<int>(live.size())))];
    SceneObject& b = *live[static_cast<std::size_t>(random.Range(0, static_cast<int>(live.size())))];
    switch (random.Range(0, 6)) {
      case 0:
      case 1:
        objects.emplace_back(&engine.CreateObject("child", &a));
        break;
      case 2:
        a.SetActive(!a.ActiveSelf());
        break;
      case 3:
        a.SetParent(random.NextFloat() < 0.2f ? nullptr : &b);
        break;
      case 4:
        if (random.NextFloat() < 0.3f) engine.Destroy(a);
        break;
      default:
        engine.StepFixed();
        break;
    }
    for (const auto& h : objects) {
      if (const SceneObject* o = h.Get()) {
        ASSERT_EQ(o->ActiveInHierarchy(), Walked(*o)) << "step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace daub
