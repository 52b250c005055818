// A component that only follows what it sees on its object may sleep until that changes; it must
// then be updated exactly when polling every frame would have seen the change.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/WatchedValue.h"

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

// Every look field and every change of the tree that polling could see wakes a sleeper above it;
// writing the value it already holds does not.
TEST_F(SleepUntilChanged, EverySetterAndEveryChangeOfTheTreeWakesItAndTheSameValueDoesNot) {
  SceneObject& cell = engine.CreateObject("cell");
  SceneObject& child = engine.CreateObject("child", &cell);
  SceneObject& other = engine.CreateObject("other", &cell);
  SceneObject& elsewhere = engine.CreateObject("elsewhere");
  auto& image = child.AddComponent<Image>();
  auto& text = child.AddComponent<Text>();
  auto& slider = child.AddComponent<Slider>();
  auto& dropdown = child.AddComponent<Dropdown>();
  cell.AddComponent<Follower>(log, "cell");
  EXPECT_EQ(Frame(), Lines{"cell"});
  EXPECT_EQ(Frame(), Lines{});

  struct Case {
    const char* what;
    std::function<void()> change;
    bool wakes;
  };
  const std::vector<Case> cases{
      {"a colour",
       [&] {
         image.SetColor({1, 0, 0, 1});
       },
       true},
      {"the same colour",
       [&] {
         image.SetColor({1, 0, 0, 1});
       },
       false},
      {"a colour's channel edited", [&] { image.EditColor()->a = 0.5f; }, true},
      {"a channel edited to what it was", [&] { image.EditColor()->a = 0.5f; }, false},
      {"a touch area",
       [&] {
         image.SetTouchArea({{200, 200}, {0, 0}});
       },
       true},
      {"a sprite", [&] { image.SetSprite("ball/1"); }, true},
      {"the same sprite", [&] { image.SetSprite("ball/1"); }, false},
      {"an image type", [&] { image.SetType(Image::Type::Filled); }, true},
      {"a fill method", [&] { image.SetFillMethod(Image::FillMethod::Horizontal); }, true},
      {"a fill amount", [&] { image.SetFillAmount(0.25f); }, true},
      {"the same fill amount", [&] { image.SetFillAmount(0.25f); }, false},
      {"a fill direction", [&] { image.SetFillClockwise(false); }, true},
      {"pixels per unit", [&] { image.SetPixelsPerUnitMultiplier(2); }, true},
      {"aspect kept", [&] { image.SetPreserveAspect(true); }, true},
      {"a font size", [&] { text.SetFontSize(60); }, true},
      {"an alignment", [&] { text.SetAlignment(Text::Align::Left); }, true},
      {"bold", [&] { text.SetBold(true); }, true},
      {"the same boldness", [&] { text.SetBold(true); }, false},
      {"a slider's value", [&] { slider.SetValueWithoutNotify(0.5f); }, true},
      {"a slider's range", [&] { slider.SetRange(0, 2); }, true},
      {"a slider switched off", [&] { slider.SetInteractable(false); }, true},
      {"a dropdown's options",
       [&] {
         dropdown.SetOptions({"a", "b"});
       },
       true},
      {"a dropdown's value", [&] { dropdown.SetValue(1); }, true},
      {"a dropdown switched off", [&] { dropdown.SetInteractable(false); }, true},
      {"a rectangle edited", [&] { child.EditRect()->anchoredPosition.x = 5; }, true},
      {"a rectangle edited to what it was", [&] { child.EditRect()->anchoredPosition.x = 5; }, false},
      {"a rectangle set", [&] { child.SetRect({}); }, true},
      {"the same rectangle set", [&] { child.SetRect({}); }, false},
      {"an alpha", [&] { child.SetAlpha(0.5f); }, true},
      {"the same alpha", [&] { child.SetAlpha(0.5f); }, false},
      {"a tag", [&] { child.SetTag("Cell"); }, true},
      {"a name", [&] { child.SetName("renamed"); }, true},
      {"a child created under it", [&] { engine.CreateObject("new", &other); }, true},
      {"a component added under it", [&] { other.AddComponent<Image>(); }, true},
      {"a component destroyed under it", [&] { engine.Destroy(*other.GetComponent<Image>()); }, true},
      {"a child destroyed under it", [&] { engine.Destroy(*other.Child(0)); }, true},
      {"siblings reordered", [&] { other.SetSiblingIndex(0); }, true},
      {"a sibling kept in its place", [&] { other.SetSiblingIndex(0); }, false},
      {"a child moved out", [&] { other.SetParent(&elsewhere); }, true},
      {"a child moved in", [&] { other.SetParent(&cell); }, true},
      {"an object elsewhere edited",
       [&] {
         elsewhere.EditRect()->sizeDelta = {1, 1};
       },
       false},
      {"a child created elsewhere", [&] { engine.CreateObject("far", &elsewhere); }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Frame(), c.wakes ? Lines{"cell"} : Lines{}) << c.what;
    EXPECT_EQ(Frame(), Lines{}) << c.what << ": asleep again after one update";
  }
}

// Moved under a new parent, an object that knew nobody above it sleeps finds the sleepers there.
TEST_F(SleepUntilChanged, AnObjectMovedUnderASleeperWakesItWithItsNextChange) {
  SceneObject& holder = engine.CreateObject("holder");
  holder.AddComponent<Follower>(log, "holder");
  SceneObject& loose = engine.CreateObject("loose");
  EXPECT_EQ(Frame(), Lines{"holder"});
  loose.SetAlpha(0.5f);  // nobody above it: remembered
  EXPECT_EQ(Frame(), Lines{});
  loose.SetParent(&holder);
  EXPECT_EQ(Frame(), Lines{"holder"});
  loose.SetAlpha(0.25f);
  EXPECT_EQ(Frame(), Lines{"holder"});
}

// Logs each Update and sleeps until woken (or a key, when `keys`), whatever changes under it.
class OwnFieldsFollower : public Component {
 public:
  OwnFieldsFollower(std::vector<std::string>& log, bool keys) : log_(log), keys_(keys) {}
  void Update() override {
    log_.push_back("own");
    SleepUntilWoken(keys_);
  }

 private:
  std::vector<std::string>& log_;
  bool keys_;
};

TEST_F(SleepUntilChanged, OneSleepingUntilWokenIgnoresChangesUnderItButNotWakeUpKeysOrWhatItWatches) {
  SceneObject& ball = engine.CreateObject("ball");
  SceneObject& ring = engine.CreateObject("ring", &ball);
  auto& own = ball.AddComponent<OwnFieldsFollower>(log, true);
  WatchedValue<int> watched{0};
  watched.AddReader(own);
  watched.AddReader(own);  // kept once
  EXPECT_EQ(Frame(), Lines{"own"});

  struct Case {
    const char* what;
    std::function<void()> change;
    bool wakes;
  };
  const std::vector<Case> cases{
      {"its object moved", [&] { ball.EditRect()->anchoredPosition.x = 3; }, false},
      {"a child changed", [&] { ring.SetAlpha(0.5f); }, false},
      {"woken by its own code", [&] { own.WakeUp(); }, true},
      {"a key", [&] { engine.QueueKey("Escape"); }, true},
      {"a watched value changed", [&] { watched = 2; }, true},
      {"a watched value set as it is", [&] { watched = 2; }, false},
  };
  for (const Case& c : cases) {
    c.change();
    EXPECT_EQ(Frame(), c.wakes ? Lines{"own"} : Lines{}) << c.what;
  }
}

TEST_F(SleepUntilChanged, AWatchedValueWakesEachOfItsReadersAndForgetsThoseThatWent) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  auto& first = a.AddComponent<Follower>(log, "a");
  auto& second = b.AddComponent<Follower>(log, "b");
  WatchedValue<bool> flag;
  flag.AddReader(first);
  flag.AddReader(second);
  EXPECT_EQ(Frame(), (Lines{"a", "b"}));
  flag = true;
  EXPECT_EQ(Frame(), (Lines{"a", "b"}));
  engine.Destroy(b);
  engine.StepFixed();
  flag = false;  // the reader that went is passed by
  EXPECT_EQ(Frame(), Lines{"a"});
  WatchedValue<bool> copy;
  copy = flag = true;  // takes the value; the readers stay the first one's
  EXPECT_TRUE(copy.Get());
  EXPECT_EQ(Frame(), Lines{"a"});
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
