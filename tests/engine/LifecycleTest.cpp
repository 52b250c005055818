#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

// Records every lifecycle call as "<label>:<Event>" into a shared journal.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void Awake() override { log_.push_back(label_ + ":Awake"); }
  void OnEnable() override { log_.push_back(label_ + ":OnEnable"); }
  void Start() override { log_.push_back(label_ + ":Start"); }
  void Update() override { log_.push_back(label_ + ":Update"); }
  void OnDisable() override { log_.push_back(label_ + ":OnDisable"); }
  void OnDestroy() override { log_.push_back(label_ + ":OnDestroy"); }
  std::string fieldSeenAtStart;
  std::string field;

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

class Lifecycle : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the engine, whose teardown still reports
  Engine engine;
};

TEST_F(Lifecycle, SceneLoadWakesEverythingBeforeAnyStart) {
  engine.RegisterScene("S", [&](Engine& e) {
    auto& a = e.CreateObject("A");
    a.AddComponent<Probe>(log, "a");
    auto& b = e.CreateObject("B", &a);
    b.AddComponent<Probe>(log, "b");
    log.push_back("built");
  });
  const Connection loaded =
      engine.onSceneLoaded.Subscribe([&](const std::string& name) { log.push_back("loaded " + name); });
  engine.LoadScene("S");
  EXPECT_TRUE(log.empty()) << "a load takes effect at the start of the next frame";
  engine.StepFixed();
  const std::vector<std::string> expected{"built",    "a:Awake", "a:OnEnable", "b:Awake",  "b:OnEnable",
                                          "loaded S", "a:Start", "b:Start",    "a:Update", "b:Update"};
  EXPECT_EQ(log, expected);
}

TEST_F(Lifecycle, ObjectCreatedDuringPlayWakesAtOnceAndStartsNextFrame) {
  engine.StepFixed();
  Prefab prefab{"Made", [&](SceneObject& o) { o.AddComponent<Probe>(log, "m"); }};
  SceneObject& made = engine.Instantiate(prefab);
  EXPECT_EQ(log, (std::vector<std::string>{"m:Awake", "m:OnEnable"}));
  made.GetComponent<Probe>()->field = "set after creation";
  log.clear();
  engine.StepFixed();
  EXPECT_EQ(log, (std::vector<std::string>{"m:Start", "m:Update"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
  auto& o = engine.CreateObject("Late");
  o.SetActive(false);
  o.AddComponent<Probe>(log, "late");
  engine.StepFixed();
  EXPECT_TRUE(log.empty());
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
  log.clear();
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"late:OnDisable", "late:OnEnable"})) << "Awake runs once only";
}

TEST_F(Lifecycle, DeactivatingParentDisablesChildrenAndStopsUpdates) {
  auto& parent = engine.CreateObject("P");
  auto& child = engine.CreateObject("C", &parent);
  child.AddComponent<Probe>(log, "c");
  engine.StepFixed();
  log.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  engine.StepFixed();
  EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateButKeepsItsObject) {
  auto& o = engine.CreateObject("O");
  auto& p = o.AddComponent<Probe>(log, "p");
  engine.StepFixed();
  log.clear();
  p.SetEnabled(false);
  engine.StepFixed();
  EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable"}));
  EXPECT_TRUE(o.ActiveInHierarchy());
}

TEST_F(Lifecycle, DestroyIsDeferredToFrameEndAndHandlesReadEmptyAtOnce) {
  auto& o = engine.CreateObject("Doomed");
  auto& p = o.AddComponent<Probe>(log, "d");
  Handle<SceneObject> objectHandle(&o);
  Handle<Probe> componentHandle(&p);
  engine.StepFixed();
  log.clear();
  engine.Destroy(o);
  EXPECT_TRUE(objectHandle.IsEmpty());
  EXPECT_TRUE(componentHandle.IsEmpty());
  EXPECT_EQ(engine.FindByName("Doomed"), nullptr);
  EXPECT_TRUE(log.empty()) << "callbacks wait for the end of the frame";
  engine.StepFixed();
  EXPECT_EQ(log, (std::vector<std::string>{"d:OnDisable", "d:OnDestroy"}));
  EXPECT_EQ(engine.RootCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyHappensAfterItsTime) {
  auto& o = engine.CreateObject("Later");
  Handle<SceneObject> h(&o);
  engine.Destroy(o, 0.5f);
  for (int i = 0; i < 29; ++i) engine.StepFixed();
  EXPECT_FALSE(h.IsEmpty());
  engine.StepFixed();
  EXPECT_TRUE(h.IsEmpty());
}

// Delayed destructions asked at different times, a later one due first, each go at the end of the
// frame their time is reached, whatever else is waiting or was destroyed already.
TEST_F(Lifecycle, DelayedDestroysEachGoOnTheFrameTheirTimeComes) {
  struct Delayed {
    const char* name;
    int askedAfterFrames;
    float delay;
    int goneAfterFrames;
    int destroyedAtOnceAfterFrames = -1;
  };
  const Delayed cases[] = {
      {"Long", 0, 1.0f, 60},
      {"Short", 10, 0.25f, 25},
      {"TakenEarlier", 10, 0.5f, 12, 12},  // destroyed at once before its time
      {"AfterTheShortOne", 26, 0.5f, 56},
  };
  std::vector<Handle<SceneObject>> handles;
  for (const Delayed& c : cases) handles.emplace_back(&engine.CreateObject(c.name));
  for (int frame = 0; frame <= 60; ++frame) {
    for (std::size_t i = 0; i < std::size(cases); ++i) {
      const Delayed& c = cases[i];
      EXPECT_EQ(handles[i].IsEmpty(), frame >= c.goneAfterFrames)
          << c.name << " after " << frame << " frames";
      if (frame == c.askedAfterFrames) engine.Destroy(*handles[i], c.delay);
      if (frame == c.destroyedAtOnceAfterFrames - 1 && !handles[i].IsEmpty()) engine.Destroy(*handles[i]);
    }
    engine.StepFixed();
  }
}

TEST_F(Lifecycle, SceneReplacementKeepsOnlyPersistentObjects) {
  engine.RegisterScene("One", [&](Engine& e) {
    e.CreateObject("Keeper").AddComponent<Probe>(log, "keeper");
    e.CreateObject("Gone").AddComponent<Probe>(log, "gone");
  });
  engine.RegisterScene("Two", [&](Engine& e) { e.CreateObject("Fresh"); });
  engine.LoadScene("One");
  engine.StepFixed();
  engine.MarkPersistent(*engine.FindByName("Keeper"));
  engine.StepFixed();
  EXPECT_GT(engine.GetTime().timeSinceLevelLoad, 0.0f);
  log.clear();
  engine.LoadScene("Two");
  engine.StepFixed();
  EXPECT_EQ(engine.ActiveSceneName(), "Two");
  EXPECT_NE(engine.FindByName("Keeper"), nullptr);
  EXPECT_EQ(engine.FindByName("Gone"), nullptr);
  EXPECT_NE(engine.FindByName("Fresh"), nullptr);
  EXPECT_FLOAT_EQ(engine.GetTime().timeSinceLevelLoad, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"gone:OnDisable", "gone:OnDestroy", "keeper:Update"}));
}

TEST_F(Lifecycle, FindLeavesOutInactiveObjects) {
  auto& a = engine.CreateObject("A");
  a.SetTag("Ball");
  auto& holder = engine.CreateObject("Holder");
  auto& b = engine.CreateObject("B", &holder);
  b.SetTag("Ball");
  auto& c = engine.CreateObject("C");
  c.SetTag("Ball");
  c.SetActive(false);
  EXPECT_EQ(engine.FindObjectsWithTag("Ball").size(), 2u);
  holder.SetActive(false);
  EXPECT_EQ(engine.FindObjectsWithTag("Ball").size(), 1u);
  EXPECT_EQ(engine.FindByName("B"), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Component>(), nullptr);
}

TEST_F(Lifecycle, FindByPathMatchesAncestorsInOrder) {
  for (const char* board : {"Board_0", "Board_1"}) {
    auto& b = engine.CreateObject(board);
    auto& row = engine.CreateObject("Row", &b);
    engine.CreateObject("Button_7", &row);
  }
  EXPECT_EQ(engine.FindByPath("Board_1/Button_7").size(), 1u);
  EXPECT_EQ(engine.FindByPath("Board_1/Button_7").front()->Parent()->Parent()->Name(), "Board_1");
  EXPECT_EQ(engine.FindByPath("Button_7").size(), 2u);
  EXPECT_TRUE(engine.FindByPath("Board_2/Button_7").empty());
}

TEST(Handles, StaleHandleNeverAnswersForAReusedSlot) {
  Engine engine;
  auto& first = engine.CreateObject("First");
  Handle<SceneObject> stale(&first);
  engine.Destroy(first);
  engine.StepFixed();
  auto& second = engine.CreateObject("Second");  // likely takes the freed slot
  EXPECT_TRUE(stale.IsEmpty());
  EXPECT_EQ(Handle<SceneObject>(&second).Get(), &second);
}

// Code that keeps what handles resolved to relies on the untrack count moving whenever any handle
// could change its answer, and on nothing else moving it.
TEST(Handles, TheUntrackCountMovesExactlyWhenAHandleCanChangeItsAnswer) {
  Engine engine;
  auto& parent = engine.CreateObject("Parent");
  auto& child = engine.CreateObject("Child", &parent);
  std::vector<std::string> log;
  auto& probe = child.AddComponent<Probe>(log, "probe");
  struct Case {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  const std::vector<Case> cases{
      {"an object made", [&] { engine.CreateObject("More"); }, false},
      {"a frame stepped", [&] { engine.StepFixed(); }, false},
      {"an object deactivated", [&] { child.SetActive(false); }, false},
      {"a component destroyed", [&] { engine.Destroy(probe); }, true},
      {"an object destroyed", [&] { engine.Destroy(parent); }, true},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = Tracked::UntrackCount();
    c.act();
    EXPECT_EQ(Tracked::UntrackCount() != before, c.moves) << c.what;
  }
}

}  // namespace
}  // namespace daub
