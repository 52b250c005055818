// The countdown's rim follows its step's size and fade, and the board is dimmed only while a
// step shows, however long the step stood still before it moved again.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scenes/game/CountdownBackdrop.h"

namespace daub {
namespace {

class CountdownBackdropTest : public ::testing::Test {
 protected:
  CountdownBackdropTest() {
    SceneObject& panel = engine.CreateObject("CountdownPanel");
    backdrop = &panel.AddComponent<CountdownBackdrop>();
    dim = &engine.CreateObject("Dim", &panel).AddComponent<Image>();
    dim->EditColor()->a = 0;
    backdrop->dim = dim;
    CountdownBackdrop::Step step;
    for (int i = 0; i < 2; ++i) {
      SceneObject& rim = engine.CreateObject("Rim", &panel);
      rimTexts[i] = &rim.AddComponent<Text>();
      rim.EditRect()->localScale = {0, 0, 0};
      step.rim.emplace_back(&rim);
    }
    stepObject = &engine.CreateObject("Three", &panel);
    stepText = &stepObject->AddComponent<Text>();
    stepObject->EditRect()->localScale = {0, 0, 0};
    step.step = stepObject;
    backdrop->steps.push_back(std::move(step));
  }

  void ExpectRimFollows() {
    for (Text* rim : rimTexts) {
      EXPECT_EQ(rim->Object().GetRect().localScale, stepObject->GetRect().localScale);
      EXPECT_FLOAT_EQ(rim->GetColor().a, stepText->GetColor().a * 0.9f);
    }
  }

  Engine engine;
  CountdownBackdrop* backdrop = nullptr;
  Image* dim = nullptr;
  SceneObject* stepObject = nullptr;
  Text* stepText = nullptr;
  Text* rimTexts[2] = {nullptr, nullptr};
};

TEST_F(CountdownBackdropTest, RimFollowsTheStepAfterItStoodStill) {
  engine.StepFixed();
  ExpectRimFollows();
  EXPECT_FLOAT_EQ(dim->GetColor().a, 0) << "nothing shows, nothing is dimmed";

  // The step pops in and fades; between the changes it stands still for many frames.
  const struct {
    Vec3 scale;
    float alpha;
  } moves[] = {{{1.2f, 1.2f, 1}, 1.0f}, {{1, 1, 1}, 0.5f}, {{1, 1, 1}, 0.25f}, {{0, 0, 0}, 0.25f}};
  for (const auto& move : moves) {
    stepObject->EditRect()->localScale = move.scale;
    stepText->EditColor()->a = move.alpha;
    engine.StepFixed();
    ExpectRimFollows();
    for (int i = 0; i < 30; ++i) engine.StepFixed();
    ExpectRimFollows();
  }

  // A rim that someone else moved is not put back while the step stands still, but is the
  // moment the step moves.
  rimTexts[0]->Object().EditRect()->localScale = {3, 3, 3};
  stepObject->EditRect()->localScale = {0.5f, 0.5f, 1};
  engine.StepFixed();
  ExpectRimFollows();
}

TEST_F(CountdownBackdropTest, DimsWhileAStepShowsAndClearsAfter) {
  stepObject->EditRect()->localScale = {1, 1, 1};
  stepText->EditColor()->a = 1;
  for (int i = 0; i < 60; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(dim->GetColor().a, CountdownBackdrop::kDimAlpha);
  EXPECT_TRUE(dim->Enabled());

  stepText->EditColor()->a = 0;  // faded out: the board comes back
  for (int i = 0; i < 60; ++i) engine.StepFixed();
  EXPECT_FLOAT_EQ(dim->GetColor().a, 0);
  EXPECT_FALSE(dim->Enabled());
}

TEST_F(CountdownBackdropTest, ARimWhoseTextWasReplacedStillFollows) {
  stepObject->EditRect()->localScale = {1, 1, 1};
  stepText->EditColor()->a = 1;
  engine.StepFixed();
  SceneObject& rim = rimTexts[1]->Object();
  engine.Destroy(*rimTexts[1]);
  engine.StepFixed();
  rimTexts[1] = &rim.AddComponent<Text>();
  stepText->EditColor()->a = 0.5f;
  engine.StepFixed();
  ExpectRimFollows();
}

}  // namespace
}  // namespace daub
