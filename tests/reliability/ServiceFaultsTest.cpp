// The outside services misbehaving at the end of a match: the tournament platform answering late,
// twice, or beginning the next match while this one is still ending; the ad service failing to
// load, being absent from the device, never answering or answering twice. Whatever they do, the
// game hands the match over exactly once, by the route its submission state asks for, and cleans
// up into "Dummy" (or into the next match the platform began).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "platform/ads/LocalAdService.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

using Behaviour = ScriptedTournament::SubmitBehaviour;

class ServiceFaults : public ::testing::Test {
 protected:
  // The third non-cash match, which prepares an interstitial at its start.
  void BeginZGameWithAd() {
    h.engine.Settings().SetInt("z_game", 3);
    h.BeginAndStart("1Card", false);
    ASSERT_TRUE(GameManager::instance->adConditionMathced);
  }
  // Ends the running match with a little score; returns once the score was submitted.
  void EndMatch() {
    ScoreManager::numberOfCorrectPerfectDaubs = 2;
    GameManager::instance->EndTheGameImmediately();
    ASSERT_TRUE(h.Until([this] { return h.platform->Submissions() == submissionsBefore_ + 1; }, 2));
    ++submissionsBefore_;
  }
  void PlayToGameOver(std::optional<bool> cash = true) {
    h.BeginAndStart("1Card", cash);
    EndMatch();
  }
  bool UntilScene(const std::string& scene, float seconds = 15) {
    return h.Until([&] { return h.engine.ActiveSceneName() == scene; }, seconds);
  }
  // The submit button, which the panel pops in 2.2 s after its first frame.
  void TapSubmitWhenShown() {
    h.Seconds(3);
    EXPECT_EQ(h.Tap("SubmitScoreBTN"), "SubmitScoreBTN");
  }

  MatchHarness h;
  LocalAdService& ads() { return h.services.Ads(); }

 private:
  int submissionsBefore_ = 0;
};

// ---- the tournament platform ----

// The answer comes in the 0.15 s between the hand-over and the clean-up: the hand-over already
// went by the "no answer yet" route, and nothing is handed over again.
TEST_F(ServiceFaults, AnswerBetweenTheHandOverAndTheCleanUpHandsOverNothingMore) {
  for (const Behaviour answer : {Behaviour::Success, Behaviour::Failure}) {
    SCOPED_TRACE(ScriptedTournament::BehaviourName(answer));
    const int before = h.platform->HandOvers();
    h.platform->SetSubmitBehaviour(answer, 7.75f);  // the hand-over comes 7.7 s after the panel
    PlayToGameOver();
    ASSERT_TRUE(h.Until([&] { return h.platform->HandOvers() > before; }, 10));
    EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::None);
    EXPECT_EQ(h.platform->PendingAnswers(), 1u) << "the answer is still to come";
    ASSERT_TRUE(UntilScene("Dummy", 1));
    EXPECT_EQ(h.platform->PendingAnswers(), 0u) << "the answer came before the clean-up";
    EXPECT_EQ(h.platform->HandOvers(), before + 1);
    EXPECT_EQ(h.platform->ResultsDisplays(), before + 1)
        << "no answer by the hand-over: the results, as after a failure, never the plain return";
    h.Seconds(2);
    EXPECT_EQ(h.platform->HandOvers(), before + 1);
  }
}

struct TwoAnswers {
  Behaviour first;
  Behaviour second;
  float gap;  // seconds between them
};

// A platform that answers twice: the first answer is the match's, the second never reaches the
// game, and the hand-over happens once, by the state at its moment.
TEST_F(ServiceFaults, SubmissionAnsweredTwiceHandsOverOnce) {
  const std::vector<TwoAnswers> cases{
      {Behaviour::Success, Behaviour::Success, 0.5f}, {Behaviour::Success, Behaviour::Failure, 0.5f},
      {Behaviour::Failure, Behaviour::Success, 0.5f}, {Behaviour::Failure, Behaviour::Failure, 0.5f},
      {Behaviour::Success, Behaviour::Failure, 0.0f},  // both in one frame
      {Behaviour::Failure, Behaviour::Success, 9.0f},  // the second one after the hand-over
  };
  for (const TwoAnswers& c : cases) {
    SCOPED_TRACE(fmt::format("{} then {} after {} s", ScriptedTournament::BehaviourName(c.first),
                             ScriptedTournament::BehaviourName(c.second), c.gap));
    const int before = h.platform->HandOvers();
    const int resultsBefore = h.platform->ResultsDisplays();
    h.platform->SetSubmitBehaviour(c.first, 0.3f);
    h.platform->SetSecondAnswer(c.second, c.gap);
    PlayToGameOver();
    ASSERT_TRUE(UntilScene("Dummy"));
    h.Seconds(c.gap + 1);
    EXPECT_EQ(h.platform->HandOvers(), before + 1);
    EXPECT_EQ(h.platform->ResultsDisplays() - resultsBefore, c.first == Behaviour::Failure ? 1 : 0);
    EXPECT_EQ(h.platform->PendingAnswers(), 0u);
  }
  h.platform->SetSecondAnswer(std::nullopt);
}

// The platform begins the next match while this one is still ending. The new match starts
// fresh; nothing of the old one (its answer, its clean-up) reaches it; it hands over once.
TEST_F(ServiceFaults, NextMatchBegunWhileOneIsEndingRunsCleanly) {
  struct Moment {
    const char* what;
    float afterGameOver;  // seconds after the submission
  };
  const std::vector<Moment> moments{
      {"just after the submission, before its answer", 0.1f},
      {"while the game-over panel counts down", 4.0f},
      {"between the hand-over and the clean-up", 7.75f},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.what);
    const int before = h.platform->HandOvers();
    h.platform->SetSubmitBehaviour(Behaviour::Failure, 2.0f);
    PlayToGameOver();
    h.Seconds(m.afterGameOver);
    const int handedOverBefore = h.platform->HandOvers() - before;
    ASSERT_LE(handedOverBefore, 1);

    h.platform->SetSubmitBehaviour(Behaviour::Success, 0.3f);
    h.Begin("2Card", true, 99);
    ASSERT_EQ(h.engine.ActiveSceneName(), "Game");
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_FALSE(GameManager::gameIsFinished);
    EXPECT_EQ(GameManager::gameMode, 2);
    EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::None);
    EXPECT_FALSE(GameManager::instance->isClickSubmitScoreBtn);
    h.Seconds(3);  // the old answer and the old clean-up would both be due by now
    EXPECT_EQ(h.engine.ActiveSceneName(), "Game") << "the old match's clean-up must not close the new one";
    EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::None) << "the old answer went astray";

    ASSERT_TRUE(h.Until([] { return GameManager::gameIsStarted; }, 20));
    EndMatch();
    ASSERT_TRUE(UntilScene("Dummy"));
    EXPECT_EQ(h.platform->HandOvers() - before, handedOverBefore + 1) << "the new match hands over once";
    h.Seconds(1);
    EXPECT_EQ(h.platform->HandOvers() - before, handedOverBefore + 1);
  }
}

// ---- the ad service ----

TEST_F(ServiceFaults, InterstitialThatFailsToLoadHandsOverWhenItsShowFails) {
  ads().SetLoadOutcome(LocalAdService::LoadOutcome::Fail);
  BeginZGameWithAd();
  EndMatch();
  ASSERT_TRUE(UntilScene("Dummy"));
  EXPECT_EQ(h.platform->HandOvers(), 1);
  EXPECT_TRUE(h.LogContains("Load Failed"));
}

TEST_F(ServiceFaults, AdServiceTheDeviceDoesNotSupportNeverHoldsTheMatch) {
  ads().SetSupported(false);
  BeginZGameWithAd();
  EndMatch();
  ASSERT_TRUE(UntilScene("Dummy"));
  EXPECT_EQ(h.platform->HandOvers(), 1);
  EXPECT_TRUE(h.LogContains("Init Failed"));
}

// A hung SDK leaves the player the submit button, which hands over once.
TEST_F(ServiceFaults, AdServiceThatNeverAnswersLeavesTheSubmitButton) {
  BeginZGameWithAd();
  ads().SetAnswering(false);
  EndMatch();
  ASSERT_TRUE(h.Until([this] { return h.LogContains(">> Showing Interstitial"); }, 10));
  h.Seconds(2);
  EXPECT_EQ(h.platform->HandOvers(), 0) << "the game waits for the ad";
  EXPECT_EQ(h.Tap("SubmitScoreBTN"), "SubmitScoreBTN");
  ASSERT_TRUE(UntilScene("Dummy"));
  EXPECT_EQ(h.platform->HandOvers(), 1);
}

// The player's tap and the ad's close both ask for the hand-over: the first one wins.
TEST_F(ServiceFaults, SubmitTapDuringTheInterstitialThenItsCloseHandOverOnce) {
  ads().SetShowSeconds(5);
  BeginZGameWithAd();
  EndMatch();
  ASSERT_TRUE(h.Until([this] { return ads().IsShowing(); }, 10));
  h.Tap("SubmitScoreBTN");
  ASSERT_TRUE(UntilScene("Dummy"));
  h.Seconds(6);
  EXPECT_EQ(h.platform->HandOvers(), 1);
}

}  // namespace
}  // namespace daub
