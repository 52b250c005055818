// A component that only follows what it sees on its object may sleep until that changes; it must
// then be updated exactly when polling every frame would have seen the change.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {
namespace {

// Logs each Update and sleeps after it (until a key too, when `keys`); `during` runs inside its
// Update.
class Follower : public Component {
 public:
  Follower(std::vector<std::string>& log, std::string label, bool keys = false)
      : log_(log), label_(std::move(label)), keys_(keys) {}
  void Update() override {
    log_.push_back(label_);
    if (during) during();
    if (keys_) {
      SleepUntilKeyOrChanged();
    } else {
      SleepUntilChanged();
    }
  }
  std::function<void()> during;

 private:
  std::vector<std::string>& log_;
  std::string label_;
  bool keys_;
};

class SleepUntilChanged : public ::testing::Test {
 protected:
  std::vector<std::string> Frame() {
    log.clear();
    engine.StepFixed();
    return log;
  }
  std::vector<std::string> log;
  Engine engine;
};

using Lines = std::vector<std::string>;

TEST_F(SleepUntilChanged, EveryKindOfChangeOnTheObjectOrUnderItWakesIt) {
  SceneObject& cell = engine.CreateObject("cell");
  SceneObject& child = engine.CreateObject("child", &cell);
  SceneObject& grandchild = engine.CreateObject("grandchild", &child);
  auto& image = grandchild.AddComponent<Image>();
  auto& text = child.AddComponent<Text>();
  auto& button = cell.AddComponent<Button>();
  cell.AddComponent<Follower>(log, "cell");
  SceneObject& elsewhere = engine.CreateObject("elsewhere");
  EXPECT_EQ(Frame(), Lines{"cell"});
  EXPECT_EQ(Frame(), Lines{});

  struct Case {
    const char* what;
    std::function<void()> change;
    bool wakes;
  };
  const std::vector<Case> cases{
      {"a child deactivated", [&] { child.SetActive(false); }, true},
      {"a child activated", [&] { child.SetActive(true); }, true},
      {"a component under it disabled", [&] { image.SetEnabled(false); }, true},
      {"a component on it disabled", [&] { button.SetEnabled(false); }, true},
      {"a field said changed under it", [&] { grandchild.MarkChanged(); }, true},
      {"an object said changed", [&] { cell.MarkChanged(); }, true},
      // The setters say so themselves, and only for a new value.
      {"its button's interactable switched", [&] { button.SetInteractable(false); }, true},
      {"its button's interactable set as it is", [&] { button.SetInteractable(false); }, false},
      {"a text under it given new content", [&] { text.SetContent("12"); }, true},
      {"a text under it given what it says", [&] { text.SetContent(std::string("12")); }, false},
      {"an object elsewhere deactivated", [&] { elsewhere.SetActive(false); }, false},
      {"an object elsewhere said changed", [&] { elsewhere.MarkChanged(); }, false},
      {"the same state set again", [&] { child.SetActive(true); }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Frame(), c.wakes ? Lines{"cell"} : Lines{}) << c.what;
    EXPECT_EQ(Frame(), Lines{}) << c.what << ": asleep again after one update";
  }
}

TEST_F(SleepUntilChanged, WokenDuringTheUpdatePassItIsUpdatedInItOnlyWhenItComesLater) {
  auto& first = engine.CreateObject("first").AddComponent<Follower>(log, "first");
  auto& middle = engine.CreateObject("middle").AddComponent<Follower>(log, "middle");
  auto& last = engine.CreateObject("last").AddComponent<Follower>(log, "last");
  EXPECT_EQ(Frame(), (Lines{"first", "middle", "last"}));
  // The middle one, updating, wakes one before it and one after it.
  middle.during = [&] {
    first.Object().MarkChanged();
    last.Object().MarkChanged();
  };
  middle.Object().MarkChanged();
  EXPECT_EQ(Frame(), (Lines{"middle", "last"}));
  middle.during = nullptr;
  EXPECT_EQ(Frame(), Lines{"first"});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SleepUntilChanged, AnInactiveSleeperWokenWaitsForItsObjectToComeBack) {
  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& cell = engine.CreateObject("cell", &parent);
  cell.AddComponent<Follower>(log, "cell");
  EXPECT_EQ(Frame(), Lines{"cell"});
  parent.SetActive(false);
  cell.MarkChanged();
  EXPECT_EQ(Frame(), Lines{});
  parent.SetActive(true);
  EXPECT_EQ(Frame(), Lines{"cell"});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SleepUntilChanged, OneSleepingUntilAKeyIsWokenByEveryFrameWithKeysAndByChanges) {
  SceneObject& parent = engine.CreateObject("parent");
  auto& first = engine.CreateObject("first", &parent).AddComponent<Follower>(log, "first", true);
  engine.CreateObject("plain").AddComponent<Follower>(log, "plain");
  engine.CreateObject("last").AddComponent<Follower>(log, "last", true);
  EXPECT_EQ(Frame(), (Lines{"first", "plain", "last"}));
  EXPECT_EQ(Frame(), Lines{});

  struct Case {
    const char* what;
    std::function<void()> before;
    Lines updated;
  };
  const std::vector<Case> cases{
      // Keys work in any build for the player's keys, so development mode is not needed to wake.
      {"a key queued", [&] { engine.QueueKey("Escape"); }, {"first", "last"}},
      {"two keys in one frame",
       [&] {
         engine.QueueKey("R");
         engine.QueueKey("S");
       },
       {"first", "last"}},
      {"a change on its object", [&] { first.Object().MarkChanged(); }, {"first"}},
      {"nothing", [] {}, {}},
  };
  for (const Case& c : cases) {
    c.before();
    EXPECT_EQ(Frame(), c.updated) << c.what;
    EXPECT_EQ(Frame(), Lines{}) << c.what << ": asleep again after one update";
  }
  // Inactive, a key does not update it; it is updated when its object comes back.
  parent.SetActive(false);
  engine.QueueKey("Escape");
  EXPECT_EQ(Frame(), Lines{"last"});
  parent.SetActive(true);
  EXPECT_EQ(Frame(), Lines{"first"});
  EXPECT_EQ(Frame(), Lines{});
}

TEST_F(SleepUntilChanged, AnIdleAnimatorSleepsAndPlayWakesItToTheEnd) {
  SceneObject& ball = engine.CreateObject("ball");
  auto& animator = ball.AddComponent<Animator>();
  AnimationClip pop;
  pop.duration = 0.05f;
  pop.tracks.push_back({AnimationTrack::Property::Scale, {{0, 0}, {0.05f, 2}}});
  animator.states["Pop"] = pop;
  engine.StepFixed();
  EXPECT_TRUE(animator.Sleeping());
  animator.Play("Pop");
  EXPECT_FALSE(animator.Sleeping());
  engine.StepFixed();
  EXPECT_GT(ball.GetRect().localScale.x, 0);
  EXPECT_LT(ball.GetRect().localScale.x, 2);
  for (int i = 0; i < 4; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(ball.GetRect().localScale.x, 2);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_TRUE(animator.Sleeping());
}

}  // namespace
}  // namespace daub
