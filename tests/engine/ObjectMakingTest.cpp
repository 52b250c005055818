// Objects and components are made and freed by the thousand, and their memory is reused: an
// object made where another was freed must be as new, and nothing that named the old one may
// answer for it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

class Counter : public Component {
 public:
  Counter(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { Say("Awake"); }
  void Start() override { Say("Start"); }
  void Update() override { ++updates; }
  void OnDestroy() override { Say("OnDestroy"); }
  void Say(const std::string& what) { log_.push_back(label_ + ":" + what); }
  int updates = 0;
  int value = 0;

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

class ObjectMaking : public ::testing::Test {
 protected:
  // A root with a counter and a tagged child with another.
  Prefab MakePrefab(const std::string& label) {
    return {"Made", [this, label](SceneObject& root) {
              root.AddComponent<Counter>(log, label);
              SceneObject& child = root.GetEngine().CreateObject("Child", &root);
              child.SetTag("Part");
              child.AddComponent<Counter>(log, label + "/child");
            }};
  }
  std::vector<std::string> log;
  Engine engine;
};

TEST_F(ObjectMaking, APrefabMadeTwiceGivesTwoIndependentObjects) {
  const Prefab prefab = MakePrefab("p");
  SceneObject& first = engine.Instantiate(prefab);
  SceneObject& second = engine.Instantiate(prefab);
  ASSERT_NE(&first, &second);
  EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p/child:Awake", "p:Awake", "p/child:Awake"}));
  auto* a = first.GetComponent<Counter>();
  auto* b = second.GetComponent<Counter>();
  ASSERT_NE(a, b);
  a->value = 7;
  first.FindChild("Child")->SetActive(false);
  EXPECT_EQ(b->value, 0);
  EXPECT_TRUE(second.FindChild("Child")->ActiveInHierarchy());
  EXPECT_EQ(first.Path(), "Made");
  EXPECT_EQ(second.FindChild("Child")->Path(), "Made/Child");
  EXPECT_EQ(engine.FindObjectsWithTag("Part"), (std::vector<SceneObject*>{second.FindChild("Child")}));
  engine.Destroy(first);
  engine.StepFixed();
  EXPECT_EQ(b->updates, 1);
  EXPECT_EQ(second.FindChild("Child")->GetComponent<Counter>()->updates, 1);
  EXPECT_EQ(engine.LiveObjectCount(), 2u);
}

// Round after round the old objects go and new ones come in their place (and likely in their
// memory): the old handles stay empty, the new objects start fresh and in creation order.
TEST_F(ObjectMaking, ObjectsMadeWhereOthersWereFreedAreNewAndOldHandlesStayEmpty) {
  std::vector<Handle<SceneObject>> oldObjects;
  std::vector<Handle<Counter>> oldCounters;
  for (int round = 0; round < 5; ++round) {
    const std::string label = "r" + std::to_string(round);
    std::vector<SceneObject*> made;
    for (int i = 0; i < 3; ++i) {
      made.push_back(&engine.Instantiate(MakePrefab(label + "." + std::to_string(i))));
    }
    for (const auto& h : oldObjects) EXPECT_TRUE(h.IsEmpty()) << label;
    for (const auto& h : oldCounters) EXPECT_TRUE(h.IsEmpty()) << label;
    for (SceneObject* o : made) {
      EXPECT_TRUE(o->ActiveSelf());
      EXPECT_FALSE(o->IsDestroying());
      EXPECT_EQ(o->Tag(), "");
      EXPECT_EQ(o->GetRect().anchoredPosition.x, 0);
      auto* c = o->GetComponent<Counter>();
      ASSERT_NE(c, nullptr);
      EXPECT_TRUE(c->Enabled());
      EXPECT_EQ(c->value, 0);
      EXPECT_EQ(c->updates, 0);
    }
    log.clear();
    engine.StepFixed();
    std::vector<std::string> starts;
    for (int i = 0; i < 3; ++i) {
      const std::string name = label + "." + std::to_string(i);
      starts.push_back(name + ":Start");
      starts.push_back(name + "/child:Start");
    }
    EXPECT_EQ(log, starts) << label;
    oldObjects.clear();
    oldCounters.clear();
    for (SceneObject* o : made) {
      o->EditRect()->anchoredPosition.x = 99;
      o->SetTag("Old");
      o->GetComponent<Counter>()->value = 5;
      oldObjects.emplace_back(o);
      oldCounters.emplace_back(o->GetComponent<Counter>());
      engine.Destroy(*o);
    }
    for (const auto& h : oldObjects) EXPECT_TRUE(h.IsEmpty()) << label;
    engine.StepFixed();
    EXPECT_EQ(engine.LiveObjectCount(), 0u) << label;
    EXPECT_EQ(engine.FindWithTag("Old"), nullptr) << label;
  }
}

// The lists of children and components take their memory from blocks freed by earlier lists:
// lists of every size, grown, shrunk and moved between, each keep their own entries in order.
TEST_F(ObjectMaking, ChildListsMadeInFreedListsKeepTheirOwnEntriesInOrder) {
  const auto names = [](const SceneObject& parent) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) out.push_back(parent.Child(i)->Name());
    return out;
  };
  for (int round = 0; round < 3; ++round) {
    // Up to past the largest recycled block (128 pointers), so both kinds of block are in use.
    SceneObject& big = engine.CreateObject("Big");
    SceneObject& small = engine.CreateObject("Small");
    std::vector<std::string> bigNames;
    for (int i = 0; i < 150; ++i) {
      SceneObject& child = engine.CreateObject("c" + std::to_string(i), &big);
      if (i % 3 == 0) child.AddComponent<Counter>(log, child.Name());
      bigNames.push_back(child.Name());
    }
    for (int i = 0; i < 150; i += 2) engine.Destroy(*big.FindChild("c" + std::to_string(i)));
    big.FindChild("c1")->SetParent(&small);
    engine.StepFixed();
    std::vector<std::string> kept;
    for (int i = 3; i < 150; i += 2) kept.push_back("c" + std::to_string(i));
    EXPECT_EQ(names(big), kept) << round;
    EXPECT_EQ(names(small), (std::vector<std::string>{"c1"})) << round;
    EXPECT_EQ(big.FindChild("c3")->GetComponent<Counter>()->updates, 1) << round;
    EXPECT_EQ(big.FindChild("c5")->Components().size(), 0u) << round;
    engine.Destroy(big);
    engine.Destroy(small);
    engine.StepFixed();
    EXPECT_EQ(engine.LiveObjectCount(), 0u) << round;
    EXPECT_EQ(engine.RootCount(), 0u) << round;
  }
}

}  // namespace
}  // namespace daub
