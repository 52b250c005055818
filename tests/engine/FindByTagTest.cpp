// Finding by tag answers from the engine's own index of tagged objects; what it finds, and in
// which order, must stay what a walk of the tree in draw order finds.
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

}  // namespace
}  // namespace daub
