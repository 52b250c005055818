// The score box says every change of the score, penalties included, and then rests again.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/scoring/ScoreManager.h"
#include "scenes/game/ScoreChangeBadge.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

TEST(ScoreChangeBadge, DescribesGainsAndLosses) {
  struct Case {
    std::int64_t delta;
    const char* says;
  };
  for (const Case& c :
       {Case{288, "+288"}, Case{-25, "-25"}, Case{1, "+1"}, Case{-2147483648LL, "-2147483648"}})
    EXPECT_EQ(ScoreChangeBadge::Describe(c.delta), c.says);
}

TEST(ScoreChangeBadge, EveryChangeShowsOnTheScoreBoxThenItReadsScoreAgain) {
  MatchHarness h;
  h.BeginAndStart("1Card");
  SceneObject* caption = h.Find("ScoreCaption");
  ASSERT_NE(caption, nullptr);
  const Text& text = *caption->GetComponent<Text>();
  EXPECT_EQ(text.Content(), "SCORE");
  struct Step {
    std::int32_t change;
    const char* says;
  };
  // A gain, then a penalty no floating text would show, then another gain.
  for (const Step& s : {Step{250, "+250"}, Step{-100, "-100"}, Step{40, "+40"}}) {
    if (s.change > 0)
      ScoreManager::instance->AddScore(s.change, 0);
    else
      ScoreManager::instance->AddPenalty(s.change, 0);
    h.Frames(2);
    EXPECT_EQ(text.Content(), s.says);
    EXPECT_EQ(text.GetColor(), s.change > 0 ? ScoreChangeBadge::kGain : ScoreChangeBadge::kLoss) << s.says;
    h.Frames(10);
  }
  h.Frames(static_cast<int>(ScoreChangeBadge::kShowSeconds * 60) + 2);
  EXPECT_EQ(text.Content(), "SCORE");
  // At rest the badge waits for the score to change: a later change still shows at once.
  h.Frames(30);
  ScoreManager::instance->AddScore(70, 0);
  h.Frames(2);
  EXPECT_EQ(text.Content(), "+70");
}

}  // namespace
}  // namespace daub
