#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Tween.h"
#include "engine/Ui.h"

namespace daub {
namespace {

class Owner : public Component {};

TEST(Easing, KnownValues) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  const std::vector<Case> cases{
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InOutElastic, 0.25f, 0.0119694f},
      {Ease::InOutElastic, 0.4f, -0.1174616f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.6f, 1.1174616f},
      {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::InCirc, 0.9f, 0.5641101f},
      {Ease::OutBounce, 0.2f, 0.3025f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.8f, 0.94f},
      {Ease::OutBounce, 0.95f, 0.9845313f},
      {Ease::SmoothStep, 0.25f, 0.15625f},
      {Ease::SmoothStep, 0.5f, 0.5f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::OutBack, 0.3f, 0.9071323f},
      {Ease::OutBack, 0.5f, 1.0876975f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 2e-6f) << EaseName(c.ease) << " at " << c.t;
  }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : {Ease::Linear, Ease::InOutElastic, Ease::InCirc, Ease::OutBounce, Ease::SmoothStep,
                 Ease::OutQuad, Ease::InOutQuad, Ease::OutBack}) {
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, -3.0f), 0.0f) << EaseName(e) << " clamps below";
    EXPECT_EQ(Evaluate(e, 4.0f), 1.0f) << EaseName(e) << " clamps above";
  }
}

class TweenTest : public ::testing::Test {
 protected:
  Engine engine;
  SceneObject& object = engine.CreateObject("Tweened");
  Owner& owner = object.AddComponent<Owner>();
  TweenManager tweens;
};

TEST_F(TweenTest, ValueTweenStartsNextFrameAndLandsExactlyOnTarget) {
  std::vector<float> values;
  int completed = 0;
  tweens.TweenValue(owner, 0.0f, 0.3f, 1.0f, Ease::Linear, [&](float v) { values.push_back(v); })
      .OnComplete([&] { ++completed; });
  tweens.Advance(0.5f);
  EXPECT_TRUE(values.empty()) << "a new tween waits for the next frame";
  tweens.Advance(0.5f);
  tweens.Advance(0.5f);
  tweens.Advance(0.5f);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[0], 0.15f);
  EXPECT_EQ(values[1], 0.3f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, SequenceRunsStepsInOrderCarryingLeftoverTime) {
  SceneObject& label = engine.CreateObject("Label");
  Text& text = label.AddComponent<Text>();
  std::vector<std::string> trace;
  Sequence& s = tweens.CreateSequence(owner);
  s.AppendValue(0, 10, 0.5f, Ease::Linear,
                [&](float v) { trace.push_back("value " + std::to_string(int(v))); })
      .AppendInterval(0.25f)
      .AppendScale(object, {2, 2, 1}, 0.5f, Ease::Linear)
      .AppendTextAlpha(text, 0.0f, 0.25f, Ease::Linear)
      .OnComplete([&] { trace.push_back("done"); });
  tweens.Advance(0);  // the sequence's first frame is the next one

  tweens.Advance(0.3f);
  EXPECT_EQ(trace, (std::vector<std::string>{"value 6"}));
  tweens.Advance(0.3f);  // value ends; 0.1 s of the interval passes in the same frame
  EXPECT_EQ(trace.back(), "value 10");
  tweens.Advance(0.25f);  // interval ends (0.1 + 0.15), scale gets 0.1 of its 0.5 s
  EXPECT_FLOAT_EQ(object.GetRect().localScale.x, 1.2f);
  EXPECT_EQ(text.GetColor().a, 1.0f) << "the alpha step has not begun";
  tweens.Advance(0.4f);  // scale ends exactly
  EXPECT_EQ(object.GetRect().localScale, (Vec3{2, 2, 1}));
  EXPECT_EQ(trace.back(), "value 10");
  tweens.Advance(0.125f);
  EXPECT_FLOAT_EQ(text.GetColor().a, 0.5f);
  tweens.Advance(1.0f);
  EXPECT_EQ(text.GetColor().a, 0.0f);
  EXPECT_EQ(trace.back(), "done");
  tweens.Advance(1.0f);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "done"), 1) << "completion runs once";
}

TEST_F(TweenTest, ZeroDurationStepsCompleteAtOnce) {
  float value = -1;
  int completed = 0;
  tweens.CreateSequence(owner)
      .AppendValue(0, 5, 0.0f, Ease::OutBounce, [&](float v) { value = v; })
      .AppendInterval(0)
      .OnComplete([&] { ++completed; });
  tweens.Advance(0);
  tweens.Advance(0);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, EmptySequenceJustCompletes) {
  int completed = 0;
  tweens.CreateSequence(owner).OnComplete([&] { ++completed; });
  tweens.Advance(0.1f);
  tweens.Advance(0.1f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, TweenEndsUntouchedWithItsOwner) {
  for (const bool destroyObject : {true, false}) {
    SCOPED_TRACE(destroyObject ? "object destroyed" : "component destroyed");
    SceneObject& holder = engine.CreateObject("Holder");
    Owner& mortal = holder.AddComponent<Owner>();
    int updates = 0;
    int completed = 0;
    tweens.TweenValue(mortal, 0, 1, 1.0f, Ease::Linear, [&](float) { ++updates; }).OnComplete([&] {
      ++completed;
    });
    tweens.Advance(0.1f);
    tweens.Advance(0.1f);
    ASSERT_EQ(updates, 1);
    if (destroyObject) {
      engine.Destroy(holder);
    } else {
      engine.Destroy(mortal);
    }
    tweens.Advance(0.1f);  // destruction is deferred, yet the tween stops at once
    engine.StepFixed();
    tweens.Advance(5.0f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tweens.Count(), 0u);
  }
}

TEST_F(TweenTest, DestroyedTargetIsSkippedAndTheSequenceGoesOn) {
  SceneObject& doomed = engine.CreateObject("Doomed");
  int completed = 0;
  tweens.CreateSequence(owner).AppendScale(doomed, {3, 3, 3}, 1.0f, Ease::OutBack).OnComplete([&] {
    ++completed;
  });
  tweens.Advance(0);
  tweens.Advance(0.5f);
  engine.Destroy(doomed);
  engine.StepFixed();  // frees the object
  tweens.Advance(1.0f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KilledSequencesNeverComplete) {
  int completed = 0;
  Sequence& a = tweens.TweenValue(owner, 0, 1, 1.0f, Ease::Linear, nullptr).OnComplete([&] { ++completed; });
  tweens.TweenValue(owner, 0, 1, 1.0f, Ease::Linear, nullptr).OnComplete([&] { ++completed; });
  const Handle<Sequence> handle(&a);
  a.Kill();
  tweens.Advance(0);
  EXPECT_TRUE(handle.IsEmpty()) << "a handle tells that the sequence is gone";
  tweens.KillOwnedBy(owner);
  tweens.Advance(2.0f);
  tweens.Advance(2.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndClearTweens) {
  std::vector<std::string> trace;
  tweens.TweenValue(owner, 0, 1, 0.1f, Ease::Linear, nullptr).OnComplete([&] {
    trace.push_back("first done");
    tweens.TweenValue(owner, 0, 1, 0.1f, Ease::Linear, [&](float) { trace.push_back("second"); })
        .OnComplete([&] {
          trace.push_back("second done");
          tweens.Clear();  // from inside Advance: the running sequence must survive it
        });
  });
  tweens.TweenValue(owner, 0, 1, 10.0f, Ease::Linear, nullptr);
  tweens.Advance(0);
  tweens.Advance(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first done"})) << "a tween made by a callback waits a frame";
  tweens.Advance(0.1f);
  EXPECT_EQ(trace, (std::vector<std::string>{"first done", "second", "second done"}));
  tweens.Advance(0.1f);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, EngineAdvancesTweensOnScaledTime) {
  float value = 0;
  engine.Tweens().TweenValue(owner, 0, 1, 1.0f, Ease::Linear, [&](float v) { value = v; });
  engine.GetTime().timeScale = 0.5f;
  engine.Step(0.1f);  // the tween's first frame is the next one
  engine.Step(0.2f);
  EXPECT_FLOAT_EQ(value, 0.1f);
}

}  // namespace
}  // namespace daub
