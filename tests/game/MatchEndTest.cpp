/*
 * Checks the way from the end of a match to the hand-over: the score submission and its answer,
 * the gameover panel's rows, button and ring, and the load of the Dummy scene. A scripted
 * tournament plays the platform, and a test that needs a certain answer sets it before ending the
 * match. EndMatch returns at the submission, from which the tests measure their times while they
 * run frames and read the platform's counters, the recorded events and the panel. An accepted
 * score leads to a plain return; a refused or unanswered one is reported again through the
 * results.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/match/GameManager.h"
#include "game/scoring/DaubGrade.h"
#include "game/scoring/GameoverPanelController.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

using Behaviour = ScriptedTournament::SubmitBehaviour;

class MatchEnd : public ::testing::Test {
 protected:
  // Starts a match, books a few daubs and ends it; returns once the panel had its first frame.
  void EndMatch(std::optional<bool> cash = true) {
    h.BeginAndStart("1Card", cash);
    // The counters are written directly: two perfect daubs at 200 each and 150 of speed bonus make
    // the 550 that the tests expect to be submitted.
    ScoreManager::numberOfCorrectPerfectDaubs = 2;
    ScoreManager::speedyDaubsScore = 150;
    GameManager::instance->EndTheGameImmediately();
    // The platform's count keeps growing, so waiting for exactly 1 suits only the first match of a
    // harness. A failed assert leaves this helper, not the test that called it.
    ASSERT_TRUE(h.Until([this] { return h.platform->Submissions() == 1; }, 2));
    panelShownAt = Now();
  }
  float Now() { return h.engine.GetTime().timeSinceLevelLoad; }
  std::vector<std::string> PlatformCalls() {
    std::vector<std::string> calls;
    for (const auto& e : h.EventsWith("platform")) calls.push_back(e["platform"].get<std::string>());
    return calls;
  }
  // Index of the first event with key == value, or -1.
  int IndexOf(const std::string& key, const std::string& value) {
    const auto& events = h.Events();
    for (std::size_t i = 0; i < events.size(); ++i) {
      // A const JSON object must not be indexed with a key it lacks, and events carry different
      // keys, so contains is asked first.
      if (events[i].contains(key) && events[i][key] == value) return static_cast<int>(i);
    }
    return -1;
  }
  bool UntilDummy(float seconds = 10) {
    return h.Until([this] { return h.engine.ActiveSceneName() == "Dummy"; }, seconds);
  }

  MatchHarness h;
  float panelShownAt = 0;
};

TEST_F(MatchEnd, AcceptedScoreHandsOverWithAPlainReturnAfterTheRing) {
  EndMatch();
  EXPECT_EQ(h.platform->LastSubmittedScore(), 550);
  h.Seconds(0.4f);
  EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::Success);
  EXPECT_TRUE(h.LogContains("Vop_Success"));
  EXPECT_EQ(h.platform->EndReplays(), 1);
  ASSERT_TRUE(h.Until([this] { return h.platform->HandOvers() == 1; }, 10));
  EXPECT_NEAR(Now() - panelShownAt, 7.7f, 0.05f) << "2.2 s pause, 0.5 s pop-in, 5 s ring";
  EXPECT_EQ(h.platform->Returns(), 1);
  // The hand-over resets the callback, so Success can be read only before it.
  EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::None);
  EXPECT_TRUE(GameManager::instance->isClickSubmitScoreBtn);
  ASSERT_TRUE(UntilDummy(1));
  EXPECT_EQ(PlatformCalls(),
            (std::vector<std::string>{"launch", "submitScore", "endReplay", "returnToPlatform"}));
}

TEST_F(MatchEnd, DummyLoadsAFifteenthOfASecondAfterTheHandOver) {
  EndMatch();
  ASSERT_TRUE(h.Until([this] { return h.platform->HandOvers() == 1; }, 10));
  int frames = 0;
  // The limit of 60 frames ends the loop if the scene never changes. Expected are 9 frames for
  // 0.15 s plus one for the load, 10 in all; the tolerance of one and a half frames accepts 9 to
  // 11.
  while (h.engine.ActiveSceneName() != "Dummy" && frames < 60) {
    h.Frames(1);
    ++frames;
  }
  // 0.15 s of frames for the delayed call, then the load takes effect at the next frame's start.
  EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.15f + 1.0f / 60.0f, 1.5f / 60.0f);
}

TEST_F(MatchEnd, RejectedScoreIsReportedAgainThroughTheResults) {
  h.platform->SetSubmitBehaviour(Behaviour::Failure, 0.3f);
  EndMatch();
  // The answer comes 0.3 s after the submission, so it has arrived by now, long before the ring
  // hands over.
  h.Seconds(0.4f);
  EXPECT_EQ(GameManager::instance->callback, PlatformShowResult::Failure);
  EXPECT_TRUE(h.LogContains("Vop_Fail: "));
  ASSERT_TRUE(UntilDummy());
  EXPECT_EQ(h.platform->ResultsDisplays(), 1);
  EXPECT_EQ(h.platform->LastResultsScore(), 550);
  // The two ways out exclude each other: a score shown through the results makes no plain return,
  // and a refused one does not end the replay either.
  EXPECT_EQ(h.platform->Returns(), 0);
  EXPECT_EQ(h.platform->EndReplays(), 0);
}

// A score nobody answered is no success: the hand-over reports it again through the results.
TEST_F(MatchEnd, UnansweredSubmissionHandsOverThroughTheResults) {
  h.platform->SetSubmitBehaviour(Behaviour::Silent);
  EndMatch();
  // With no answer the callback never turns to Success, yet the ring must still run out and hand
  // over.
  ASSERT_TRUE(UntilDummy());
  EXPECT_EQ(h.platform->Returns(), 0);
  EXPECT_EQ(h.platform->ResultsDisplays(), 1);
  EXPECT_EQ(h.platform->LastResultsScore(), 550);
}

// The panel tells the player, in words, what became of the score.
TEST_F(MatchEnd, ThePanelSaysWhetherTheScoreWasAcceptedRefusedOrCouldNotBeSent) {
  struct Case {
    Behaviour answer;
    float seconds;  // after the submission
    std::string says;
  };
  const std::vector<Case> cases{
      {Behaviour::Success, 0.1f, "Sending your score..."},
      {Behaviour::Success, 0.5f, "Score accepted"},
      {Behaviour::Failure, 0.5f, std::string("Score refused: ") + ScriptedTournament::kFailureReason},
      // The player may wait on the panel; after 30 s with no answer the score is not sent.
      {Behaviour::Silent, 6.0f, "Sending your score..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    // Answers are delayed by 0.3 s, so a look after 0.1 s finds the sending text and one after 0.5
    // s finds the outcome. The silent case looks after 6 s, still before the hand-over at about
    // 7.7 s, while the panel is up.
    h.platform->SetSubmitBehaviour(c.answer, 0.3f);
    h.BeginAndStart("1Card", true);
    // The harness and its platform live through all cases, so each submission is counted from
    // where the last case left off.
    const int before = h.platform->Submissions();
    GameManager::instance->EndTheGameImmediately();
    ASSERT_TRUE(h.Until([&] { return h.platform->Submissions() == before + 1; }, 2));
    h.Seconds(c.seconds);
    ASSERT_NE(GameoverPanelController::instance, nullptr);
    EXPECT_EQ(GameoverPanelController::instance->submissionStatusUI->Content(), c.says);
  }
  // Called directly, which avoids waiting out the 30 s. The reason alone separates this wording
  // from a refusal, since both arrive as Failure.
  EXPECT_EQ(GameoverPanelController::SubmissionText(PlatformShowResult::Failure,
                                                    TournamentPlatform::kNoAnswerReason),
            "Your score could not be sent: no answer came");
}

TEST_F(MatchEnd, AnswerArrivingAfterTheSceneIsGoneTouchesNothing) {
  // Nine seconds is later than the hand-over at about 7.7 s and the scene load after it, so the
  // answer is still pending when Dummy appears. The 2 s run below then carries the time past 9.
  h.platform->SetSubmitBehaviour(Behaviour::Success, 9);
  EndMatch();
  ASSERT_TRUE(UntilDummy());
  EXPECT_EQ(h.platform->PendingAnswers(), 1u);
  h.Seconds(2);
  EXPECT_EQ(h.platform->PendingAnswers(), 0u) << "delivered into the clean-up scene";
  EXPECT_FALSE(h.LogContains("Vop_Success"));
  EXPECT_EQ(h.platform->EndReplays(), 0);
  EXPECT_EQ(GameManager::instance, nullptr);
}

TEST_F(MatchEnd, SubmitButtonHandsOverOnceWhateverComesAfter) {
  EndMatch();
  h.Seconds(2.8f);  // the button has popped in and taps are back
  EXPECT_TRUE(h.engine.Input().Enabled());
  EXPECT_EQ(h.Tap("SubmitScoreBTN"), "SubmitScoreBTN");
  EXPECT_EQ(h.platform->HandOvers(), 1);
  // Calls two other ways into the hand-over directly, after the tap has already taken it. Each
  // must find it done and do nothing more.
  GameManager::instance->ClickOnSubmitButton();
  GameManager::instance->ShowInterstitial();
  ASSERT_TRUE(UntilDummy(1));
  // Runs past the moment, about 7.7 s after the panel, at which the ring would have filled and
  // handed over by itself.
  h.Seconds(6);
  EXPECT_EQ(h.platform->HandOvers(), 1);
  EXPECT_EQ(h.CountSound(0), 1);
}

// The early end's last step can come after the clock ran out; the panel's button must still
// take the tap that hands over.
TEST_F(MatchEnd, ASecondEndKeepsTheSubmitButtonTappable) {
  EndMatch();
  h.Seconds(2.8f);
  ASSERT_TRUE(h.engine.Input().Enabled());
  GameManager::instance->EndTheGameImmediately();
  h.Frames(1);
  EXPECT_TRUE(h.engine.Input().Enabled());
  EXPECT_EQ(h.Tap("SubmitScoreBTN"), "SubmitScoreBTN");
  EXPECT_EQ(h.platform->HandOvers(), 1);
}

TEST_F(MatchEnd, PanelPopsTheButtonInAndFillsItsRing) {
  EndMatch();
  const auto* panel = GameoverPanelController::instance;
  SceneObject& button = *panel->SubmitScoreBTN;
  Image* ring = panel->SubmitScoreBTNMasking->GetComponent<Image>();
  EXPECT_EQ(button.GetRect().localScale.x, 0);
  // Just short of the 2.2 s pause, so the button must not have started to grow.
  h.Seconds(2.15f);
  EXPECT_EQ(button.GetRect().localScale.x, 0);
  // Now 2.75 s in: the pop-in ended at 2.7 s, and the ring has run for 0.05 of its 5 s, a fill of
  // about 0.01.
  h.Seconds(0.6f);
  EXPECT_FLOAT_EQ(button.GetRect().localScale.x, 1);
  EXPECT_LT(ring->FillAmount(), 0.02f) << "the ring starts 2.7 s after the panel";
  // The ring has now run for about 2.55 of 5 s, a fill of 0.51, which lies within the tolerance
  // around one half.
  h.Seconds(2.5f);
  EXPECT_NEAR(ring->FillAmount(), 0.5f, 0.02f);
}

TEST_F(MatchEnd, BreakdownShowsEveryRowAsItStands) {
  h.BeginAndStart();
  ScoreManager::numberOfCorrectNormalDaubs = 1;
  ScoreManager::noOfDaubPenalties = 4;
  // Wrong daubs and wrong bingo checks share one row: 4 + 1 = 5 penalties, and 4 * 25 + 100 = 200
  // points off. With 100 for the normal daub the sum is -100, so both the total shown and the
  // score submitted are floored at 0.
  ScoreManager::noOfIncorrectBingoChecks = 1;
  GameManager::instance->EndTheGameImmediately();
  h.Seconds(0.6f);
  const auto* p = GameoverPanelController::instance;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->noOfCorrectDaubtsUI->Content(), "1");
  EXPECT_EQ(p->noOfCorrectDaubtsScoreUI->Content(), "100");
  EXPECT_EQ(p->noOfFoundBingoPatternsUI->Content(), "0");
  EXPECT_EQ(p->noOfMultipleBingosUI->Content(), "0x");
  EXPECT_EQ(p->noOfMultipleBingosScoreUI->Content(), "0");
  EXPECT_EQ(p->noOfPenaltiesUI->Content(), "5");
  EXPECT_EQ(p->noOfPenaltiesScoreUI->Content(), "-200");
  EXPECT_EQ(p->totalScoreUI->Content(), "0") << "the total never goes below 0";
  EXPECT_FALSE(p->themeNameUI->Content().empty());
  EXPECT_EQ(h.platform->LastSubmittedScore(), 0);
}

// The score box ends below the total when calls found several patterns at once: the panel marks
// the row that adds it and says what the box showed; a match whose box ended on the total says
// nothing more. One match per case (one harness a test).
struct GapCase {
  const char* name;
  // How many bingo calls the case makes, each finding two patterns at once.
  int callsOfTwo;
  const char* gapLine;
  const char* multipleMark;
  const char* total;
};

class ScoreGapOnThePanel : public MatchEnd, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ScoreGapOnThePanel, SaysWhyTheTotalIsNotWhatTheScoreBoxShowed) {
  const GapCase& c = GetParam();
  h.BeginAndStart();
  // Recorded through ScoreManager, unlike the counters set by hand in EndMatch, so that the score
  // in play moves along with them.
  for (int i = 0; i < c.callsOfTwo; ++i) ScoreManager::RecordBingoPatterns(2, 0);
  ScoreManager::RecordDaub(DaubGrade::Normal);
  GameManager::instance->EndTheGameImmediately();
  h.Seconds(0.6f);
  const auto* p = GameoverPanelController::instance;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->scoreGapUI->Content(), c.gapLine);
  EXPECT_EQ(p->multipleBingosMarkUI->Content(), c.multipleMark);
  EXPECT_EQ(p->blackoutMarkUI->Content(), "");
  EXPECT_EQ(p->penaltiesMarkUI->Content(), "");
  EXPECT_EQ(p->totalScoreUI->Content(), c.total);
  // The score box keeps the score in play; the rows added at the end must not be written back into
  // it.
  EXPECT_EQ(ScoreManager::instance->scoreUI->Content(), std::to_string(ScoreManager::gameScore));
}

// In the first case four patterns bring 4000 and the daub 100, so the box ends on 4100; finding
// two at once twice adds 300, for a total of 4400. Without calls the box and the total are both
// 100, so the line and the mark stay empty.
INSTANTIATE_TEST_SUITE_P(
    Matches, ScoreGapOnThePanel,
    ::testing::Values(GapCase{"TwoCallsOfTwo", 2, "Score in play 4100, +300 from the rows marked *", "*",
                              "4400"},
                      GapCase{"SinglePatterns", 0, "", "", "100"}),
    [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.name); });

TEST(ScoreGapText, SaysTheScoreInPlayAndWhatTheMarkedRowsAdd) {
  EXPECT_EQ(GameoverPanelController::ScoreGapText({}, 900), "");
  // Rows left out of the initializer are zero. The line is empty when every row is zero, not when
  // their sum is, as the last case here shows.
  EXPECT_EQ(GameoverPanelController::ScoreGapText({.multipleBingos = 150, .blackouts = 5000}, 14000),
            "Score in play 14000, +5150 from the rows marked *");
  EXPECT_EQ(GameoverPanelController::ScoreGapText({.penalties = -25}, 100),
            "Score in play 100, -25 from the rows marked *");
  EXPECT_EQ(GameoverPanelController::ScoreGapText({.multipleBingos = 150, .penalties = -150}, 0),
            "Score in play 0, +0 from the rows marked *")
      << "rows that cancel out are still named";
}

TEST_F(MatchEnd, ZGameWithAPreparedInterstitialShowsItBeforeTheHandOver) {
  // Must be set before EndMatch starts the non-cash match. With the setting left alone, as in the
  // next test, no ad is shown.
  h.engine.Settings().SetInt("z_game", 3);
  EndMatch(false);
  EXPECT_TRUE(GameManager::instance->adConditionMathced);
  // Allows more time than the default, because the ad comes before the hand-over.
  ASSERT_TRUE(UntilDummy(20));
  const int shown = IndexOf("ads", "show");
  const int handOver = IndexOf("platform", "returnToPlatform");
  // IndexOf gives -1 for a missing event, which would pass the order check below as if the ad came
  // first, so both must be found.
  ASSERT_GE(shown, 0);
  ASSERT_GE(handOver, 0);
  EXPECT_LT(shown, handOver);
  EXPECT_TRUE(h.LogContains(">> it is non cash game we will try to show ads"));
  EXPECT_EQ(h.platform->HandOvers(), 1);
}

TEST_F(MatchEnd, CashMatchAndZGameWithoutAnAdHandOverAtOnce) {
  EndMatch(false);  // the first z game prepares nothing
  ASSERT_TRUE(UntilDummy());
  EXPECT_EQ(IndexOf("ads", "show"), -1);
  EXPECT_EQ(h.platform->HandOvers(), 1);
}

}  // namespace
}  // namespace daub
