// Extra Time and Double Score: the two boosters that act at once.
#include "tests/game/BoosterFixture.h"

namespace daub::test {
namespace {

using Kind = Booster::boosterTypes;

class BoosterEffects : public BoosterFixture {};

TEST_F(BoosterEffects, TwoExtraTimeBoostersAddTwentySeconds) {
  Stack(Kind::ExtraTime);
  Step();
  UseSlotHolding(Kind::ExtraTime);
  EXPECT_EQ(GameManager::extraTime, 10);
  auto events = Events();
  EXPECT_EQ(CountSound(events, 23), 1);
  EXPECT_TRUE(HasText(events, "Extra Time!    +10", "BoosterText"));

  Stack(Kind::ExtraTime);
  Step();
  UseSlotHolding(Kind::ExtraTime);
  EXPECT_EQ(GameManager::extraTime, 20);
  EXPECT_EQ(CountSound(Events(), 23), 1);
  EXPECT_FALSE(GameManager::gameIsPaused) << "extra time opens no panel";
}

class DoubleScore : public BoosterFixture {
 protected:
  void StartPeriod() {
    Stack(Kind::DoubleScore);
    Step();
    UseSlotHolding(Kind::DoubleScore);
  }
  int Award(int amount) {
    const int before = ScoreManager::gameScore;
    ScoreManager::instance->AddScore(amount, 0.5f);
    return ScoreManager::gameScore - before;
  }
};

TEST_F(DoubleScore, ShowsItsDrainingBarAndEndsAfterFifteenSeconds) {
  StartPeriod();
  EXPECT_TRUE(BoosterController::isDoubleScoreEnabled);
  EXPECT_TRUE(Shown(Boosters().DoubleScoreUI));
  EXPECT_EQ(CountSound(Events(), 30), 1);
  // The first step ran with the tap's frame: the bar starts one frame's share below full.
  EXPECT_NEAR(Boosters().DoubleScoreBarUI->FillAmount(), 1 - (1.0f / 60) / 15, 1e-5f);
  StepSeconds(7.5f);
  EXPECT_NEAR(Boosters().DoubleScoreBarUI->FillAmount(), 0.5f, 0.01f);
  StepSeconds(7.45f);
  EXPECT_TRUE(BoosterController::isDoubleScoreEnabled);
  Step(4);  // 15 s of summed frame times (which fall a hair short of 15) and the frame after
  EXPECT_FALSE(BoosterController::isDoubleScoreEnabled);
  EXPECT_FALSE(Shown(Boosters().DoubleScoreUI));
  EXPECT_EQ(Boosters().DoubleScoreBarUI->FillAmount(), 0);
}

TEST_F(DoubleScore, ADaubJustBeforeTheEndIsDoubledAndOneAfterIsNot) {
  StartPeriod();
  StepSeconds(13.8f);
  ASSERT_TRUE(BoosterController::isDoubleScoreEnabled);
  EXPECT_EQ(Award(300), 600);
  EXPECT_EQ(ScoreManager::noOfBonusBoosters, 1);
  EXPECT_EQ(ScoreManager::bonusBoosterScore, 300);
  StepSeconds(1.3f);
  ASSERT_FALSE(BoosterController::isDoubleScoreEnabled);
  EXPECT_EQ(Award(300), 300);
  EXPECT_EQ(ScoreManager::noOfBonusBoosters, 1);
  EXPECT_EQ(ScoreManager::bonusBoosterScore, 300);
}

TEST_F(DoubleScore, ASecondOneWhileRunningIsSpentWithoutExtendingThePeriod) {
  StartPeriod();
  StepSeconds(5);
  Events();
  StartPeriod();  // two frames: the stacking and the tap
  EXPECT_EQ(CountSound(Events(), 30), 1) << "its sound plays";
  EXPECT_TRUE(Boosters().readyToUseBoosterIDs.empty()) << "and it is consumed";
  EXPECT_NEAR(Boosters().DoubleScoreBarUI->FillAmount(), 1 - 5.0f / 15, 0.01f) << "the period runs on";
  Step(900 - 302 - 3);
  EXPECT_TRUE(BoosterController::isDoubleScoreEnabled);
  Step(5);  // just past 15 s since the first one began
  EXPECT_FALSE(BoosterController::isDoubleScoreEnabled);
}

TEST_F(DoubleScore, RunsOnWhileABoosterPanelHoldsTheGame) {
  StartPeriod();
  GameManager::gameIsPaused = true;
  StepSeconds(15.1f);
  EXPECT_FALSE(BoosterController::isDoubleScoreEnabled);
}

}  // namespace
}  // namespace daub::test
