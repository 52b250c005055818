// The engine visits each frame only the components that may start, that update, or that have
// timers. The order must be what a walk over every component in creation order gives.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace daub {
namespace {

class Logged : public Component {
 public:
  Logged(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}
  void OnEnable() override { Say("OnEnable"); }
  void Start() override {
    Say("Start");
    if (onStart) onStart();
  }
  void Update() override {
    Say("Update");
    if (onUpdate) onUpdate();
  }
  void Say(const std::string& what) { log_.push_back(label_ + ":" + what); }
  std::function<void()> onStart;
  std::function<void()> onUpdate;

 private:
  std::vector<std::string>& log_;
  std::string label_;
};

// No Update of its own: the engine stops visiting it, which must change nothing else.
class Quiet : public Component {};

class FrameLists : public ::testing::Test {
 protected:
  Logged& Add(const std::string& label, bool enabled = true) {
    auto& c = engine.CreateObject(label).AddComponent<Logged>(log, label);
    c.SetEnabled(enabled);
    return c;
  }
  std::vector<std::string> Frame() {
    log.clear();
    engine.StepFixed();
    return log;
  }
  std::vector<std::string> log;
  Engine engine;
};

TEST_F(FrameLists, UpdatesRunInCreationOrderWhateverOrderThingsStarted) {
  engine.CreateObject("quiet").AddComponent<Quiet>();
  Logged& a = Add("a", false);
  Add("b");
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Start", "b:Update"}));
  a.SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Start", "a:Update", "b:Update"}));
  a.SetEnabled(false);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Update"}));
  a.Object().SetActive(false);
  a.SetEnabled(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"b:Update"}));
  a.Object().SetActive(true);
  EXPECT_EQ(Frame(), (std::vector<std::string>{"a:Update", "b:Update"}));
}

// One left inactive is not visited, however long; brought back during the pass, it is updated in
// it only when it comes later than the one that brought it back.
TEST_F(FrameLists, ALongInactiveComponentBroughtBackDuringThePassKeepsItsTurn) {
  Logged& early = Add("e");
  Logged& middle = Add("m");
  Logged& late = Add("l");
  Frame();
  early.Object().SetActive(false);
  late.SetEnabled(false);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(), std::vector<std::string>{"m:Update"});
  middle.onUpdate = [&] {
    early.Object().SetActive(true);
    late.SetEnabled(true);
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"m:Update", "e:OnEnable", "l:OnEnable", "l:Update"}));
  middle.onUpdate = nullptr;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "m:Update", "l:Update"}));
  // Back and gone again within one pass, before its turn: not updated.
  middle.onUpdate = [&] {
    late.Object().SetActive(false);
    late.Object().SetActive(true);
    late.SetEnabled(false);
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "m:Update", "l:OnEnable"}));
  middle.onUpdate = nullptr;
  EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "m:Update"}));
}

TEST_F(FrameLists, AStartThatEnablesALaterComponentStartsItInTheSamePass) {
  Logged& early = Add("e", false);
  Logged& starter = Add("s");
  Logged& late = Add("l", false);
  starter.onStart = [&] {
    early.SetEnabled(true);
    late.SetEnabled(true);
  };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"s:Start", "e:OnEnable", "l:OnEnable", "l:Start", "s:Update",
                                               "l:Update"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Start", "e:Update", "s:Update", "l:Update"}));
}

TEST_F(FrameLists, TimersGivenDuringThePassRunInItOnlyForLaterComponents) {
  Logged& x = Add("x");
  Logged& y = Add("y");
  Logged& z = Add("z");
  Frame();
  y.Invoke("go", 0.01f, [&] {
    x.Invoke("x", 0, [&] { x.Say("fired"); });
    z.Invoke("z", 0, [&] { z.Say("fired"); });
  });
  EXPECT_EQ(Frame(), (std::vector<std::string>{"x:Update", "y:Update", "z:Update", "z:fired"}));
  EXPECT_EQ(Frame(), (std::vector<std::string>{"x:Update", "y:Update", "z:Update", "x:fired"}));
}

TEST_F(FrameLists, DestroyedComponentsLeaveEveryList) {
  std::vector<Handle<SceneObject>> made;
  for (int round = 0; round < 20; ++round) {
    for (int i = 0; i < 10; ++i) {
      Logged& c = Add("c" + std::to_string(i), i % 2 == 0);
      c.Invoke("later", 0.5f, [] {});
      made.emplace_back(&c.Object());
    }
    engine.StepFixed();
    for (auto& h : made) {
      if (SceneObject* o = h.Get()) engine.Destroy(*o);
    }
    made.clear();
    engine.StepFixed();
  }
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(engine.LiveObjectCount(), 0u);
}

// Components leave a few at a time, by their own destruction or their object's, while others
// stay and new ones come: whoever is left is still found, and updated, in creation order.
TEST_F(FrameLists, SurvivorsStayFoundInCreationOrderAsOthersLeave) {
  std::vector<Logged*> alive;
  int made = 0;
  const auto expectSurvivors = [&] {
    std::vector<Logged*> found = engine.FindObjectsOfType<Logged>();
    EXPECT_EQ(found, alive);
    std::vector<std::string> updates;
    for (const Logged* c : alive) updates.push_back(c->Object().Name() + ":Update");
    EXPECT_EQ(Frame(), updates);
  };
  for (int round = 0; round < 6; ++round) {
    for (int i = 0; i < 8; ++i) alive.push_back(&Add("c" + std::to_string(made++)));
    Frame();  // they start
    log.clear();
    // Every third goes, alternately by itself and with its object.
    for (std::size_t i = alive.size(); i-- > 0;) {
      if (i % 3 != static_cast<std::size_t>(round % 3)) continue;
      if (i % 2 == 0)
        engine.Destroy(static_cast<Component&>(*alive[i]));
      else
        engine.Destroy(alive[i]->Object());
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(i));
    }
    engine.StepFixed();
    expectSurvivors();
  }
}

// Put to sleep from outside its own Update, a component is not updated again until it is woken,
// wherever the call came from.
TEST_F(FrameLists, ASleeperPutToSleepFromAnywhereIsNotUpdatedUntilWoken) {
  Logged& early = Add("e");
  Logged& target = Add("t");
  Logged& late = Add("l");
  Frame();
  struct Case {
    const char* from;
    std::function<void()> put;  // arranges the call, made in the next frame or now
  };
  const std::vector<Case> cases{
      {"an earlier component's Update", [&] { early.onUpdate = [&] { target.SleepUntilChanged(); }; }},
      {"a later component's Update", [&] { late.onUpdate = [&] { target.SleepUntilChanged(); }; }},
      {"a timer", [&] { early.Invoke("sleep", 0, [&] { target.SleepUntilChanged(); }); }},
      {"between frames", [&] { target.SleepUntilChanged(); }},
  };
  for (const Case& c : cases) {
    c.put();
    Frame();
    early.onUpdate = nullptr;
    late.onUpdate = nullptr;
    EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "l:Update"})) << c.from;
    target.Object().MarkChanged();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "t:Update", "l:Update"})) << c.from;
  }
  // From its own Start, before its first Update.
  Logged& starter = Add("s");
  starter.onStart = [&] { starter.SleepUntilChanged(); };
  EXPECT_EQ(Frame(), (std::vector<std::string>{"s:Start", "e:Update", "t:Update", "l:Update"}));
  starter.Object().MarkChanged();
  EXPECT_EQ(Frame(), (std::vector<std::string>{"e:Update", "t:Update", "l:Update", "s:Update"}));
}

}  // namespace
}  // namespace daub
