// Finding by tag answers from the engine's own index of tagged objects; what it finds, and in
// which order, must stay what a walk of the tree in draw order finds.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
  std::vector<std::string> names;
  for (const SceneObject* o : objects) names.push_back(o->Name());
  return names;
}

using Names_ = std::vector<std::string>;

TEST(FindByTagTest, FindsActiveTaggedObjectsInTreeOrderWhateverOrderTheyWereTagged) {
  Engine engine;
  SceneObject& first = engine.CreateObject("first");
  SceneObject& inner = engine.CreateObject("inner", &first);
  SceneObject& deep = engine.CreateObject("deep", &inner);
  SceneObject& later = engine.CreateObject("later", &first);
  SceneObject& second = engine.CreateObject("second");
  for (SceneObject* o : {&second, &later, &deep, &first, &inner}) o->SetTag("Ball");
  EXPECT_EQ(Names(engine.FindObjectsWithTag("Ball")), (Names_{"first", "inner", "deep", "later", "second"}));
  EXPECT_EQ(engine.FindWithTag("Ball"), &first);

  struct Case {
    const char* what;
    std::function<void()> change;
    Names_ found;
  };
  const std::vector<Case> cases{
      {"a parent deactivated hides its subtree",
       [&] { inner.SetActive(false); },
       {"first", "later", "second"}},
      {"moved last among its siblings",
       [&] {
         inner.SetActive(true);
         inner.SetSiblingIndex(1);
       },
       {"first", "later", "inner", "deep", "second"}},
      {"retagged", [&] { later.SetTag("Other"); }, {"first", "inner", "deep", "second"}},
      {"destroyed", [&] { engine.Destroy(first); }, {"second"}},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Names(engine.FindObjectsWithTag("Ball")), c.found) << c.what;
    EXPECT_EQ(engine.FindWithTag("Ball"), engine.FindByName(c.found.front())) << c.what;
  }
  engine.StepFixed();  // the destroyed ones are freed and leave the index
  EXPECT_EQ(Names(engine.FindObjectsWithTag("Ball")), Names_{"second"});
  EXPECT_EQ(Names(engine.FindObjectsWithTag("Other")), Names_{});
  EXPECT_EQ(engine.FindWithTag("Nobody"), nullptr);
}

// Tagged objects scattered over a deep, uneven tree, some hidden, some moved: the order found is
// the order a walk of the whole tree meets them.
TEST(FindByTagTest, OrderMatchesAWalkOfTheTreeOverManyShapes) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Engine engine;
    Pcg32 random(seed);
    std::vector<SceneObject*> made;
    for (int i = 0; i < 60; ++i) {
      SceneObject* parent =
          made.empty() || random.Range(0, 5) == 0
              ? nullptr
              : made[static_cast<std::size_t>(random.Range(0, static_cast<int>(made.size())))];
      SceneObject& o = engine.CreateObject("o" + std::to_string(i), parent);
      if (random.Range(0, 2) == 0) o.SetTag("Ball");
      if (random.Range(0, 10) == 0) o.SetActive(false);
      made.push_back(&o);
    }
    for (int i = 0; i < 10; ++i) {
      SceneObject* o = made[static_cast<std::size_t>(random.Range(0, static_cast<int>(made.size())))];
      o->SetSiblingIndex(static_cast<std::size_t>(random.Range(0, 3)));
    }
    std::vector<SceneObject*> walked;
    engine.VisitTree([&](SceneObject& o) {
      if (!o.ActiveSelf()) return false;
      if (o.Tag() == "Ball") walked.push_back(&o);
      return true;
    });
    EXPECT_EQ(engine.FindObjectsWithTag("Ball"), walked) << "seed " << seed;
    EXPECT_EQ(engine.FindWithTag("Ball"), walked.empty() ? nullptr : walked.front()) << "seed " << seed;
  }
}

}  // namespace
}  // namespace daub
