/*
 * Checks the match clock: its formula, its text, its one-time warnings, holding and extending it,
 * and the ways a match ends. The fixture starts a match, runs one frame so the clock has a first
 * value, and clears the events. Several tests then shift the static start time so that the next
 * frame lands on a chosen remaining time, and read GameManager and the events after that frame.
 * The later tests compare running out of time with ending at once.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/match/GameManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

class GameClock : public ::testing::Test {
 protected:
  void SetUp() override {
    h.BeginAndStart();
    h.Frames(1);
    h.ClearEvents();
  }
  GameManager& Gm() { return *GameManager::instance; }
  std::string ClockText() { return Gm().gameTimeUI->Content(); }
  // Moves the clock's start so that the next frame computes `remaining`.
  void SetRemainingNextFrame(float remaining) {
    // Solves the clock formula, start + maxTime - now, for the start, using the time the next
    // frame will have. With maxTime 120 and next = 10, asking for 59.2 gives a start of -50.8, and
    // -50.8 + 120 - 10 = 59.2. Extra or decision time already granted comes on top.
    const float next = h.engine.GetTime().timeSinceLevelLoad + h.engine.fixedFrameTime;
    GameManager::actualStartTime = next - static_cast<float>(Gm().maxTime) + remaining;
  }
  std::vector<std::string> Warnings() {
    std::vector<std::string> out;
    for (const auto& e : h.EventsWith("text")) {
      if (e["name"] == "TimerNotification") out.push_back(e["text"].get<std::string>());
    }
    return out;
  }

  MatchHarness h;
};

TEST_F(GameClock, FollowsTheFormulaAndShowsWholeSecondsRoundedUp) {
  EXPECT_EQ(ClockText(), "02:00");
  SetRemainingNextFrame(59.2f);
  h.Frames(1);
  EXPECT_NEAR(Gm().remainingTime, 59.2f, 1e-3f);
  // The text is rounded up but the warnings use the exact value: 59.2 shows as a full minute while
  // the first warning has already fired.
  EXPECT_EQ(ClockText(), "01:00");
  EXPECT_TRUE(Gm().firedTimerPopups[0]);
  EXPECT_FALSE(Gm().firedTimerPopups[1]);
  SetRemainingNextFrame(0.3f);
  h.Frames(1);
  EXPECT_EQ(ClockText(), "00:01");
  EXPECT_EQ(Gm().minutes, 0);
  EXPECT_EQ(Gm().seconds, 1);
}

TEST_F(GameClock, ShowsMinutesAndSecondsAtLeastTwoDigitsEach) {
  struct Case {
    float remaining;
    const char* text;
  };
  // A long match (an operator's setting) shows all its minutes.
  for (const Case& c : {Case{74.5f, "01:15"}, Case{600.5f, "10:01"}, Case{9.01f, "00:10"},
                        Case{5999.5f, "100:00"}, Case{6000.2f, "100:01"}, Case{3599.9f, "60:00"}}) {
    // 74.5 rounds up to 75 and splits into 1:15. Rounding comes before the split, so 3599.9
    // becomes 3600 and shows 60:00, not 59:60. Minutes never turn into hours: 6000 is 100:00.
    SetRemainingNextFrame(c.remaining);
    h.Frames(1);
    EXPECT_EQ(ClockText(), c.text) << c.remaining;
  }
}

TEST_F(GameClock, ADevelopmentKeyEndsTheMatchOnlyInDevelopmentMode) {
  h.engine.QueueKey("E");
  h.Frames(1);
  EXPECT_FALSE(GameManager::gameIsFinished) << "not in development mode";
  h.engine.devMode = true;
  h.engine.QueueKey("X");
  // This also shows that the earlier E was not kept: had it stayed queued, it would end the match
  // now.
  h.Frames(1);
  EXPECT_FALSE(GameManager::gameIsFinished) << "a key it does not answer";
  h.engine.QueueKey("E");
  h.Frames(1);
  EXPECT_TRUE(GameManager::gameIsFinished);
}

TEST_F(GameClock, ExtraAndDecisionTimeAreAddedToTheClock) {
  const float before = Gm().remainingTime;
  GameManager::extraTime = 10;
  GameManager::totalDecisionTime = 2.5f;
  h.Frames(1);
  // The frame that applies the 12.5 s also uses up its own length, hence the subtraction.
  EXPECT_NEAR(Gm().remainingTime - before, 12.5f - h.engine.fixedFrameTime, 1e-3f);
}

TEST_F(GameClock, HeldClockResumesWhereItWasWhenThePanelGivesTheTimeBack) {
  h.Seconds(5);
  const std::string shown = ClockText();
  const float remaining = Gm().remainingTime;
  GameManager::gameIsPaused = true;
  h.Seconds(3);
  EXPECT_EQ(ClockText(), shown) << "nothing is shown while held";
  // Scene time runs on while the clock is held, so the 3 held seconds must be given back here, or
  // the clock would drop by 3 on resuming.
  GameManager::totalDecisionTime += 3;
  GameManager::gameIsPaused = false;
  h.Frames(1);
  EXPECT_NEAR(Gm().remainingTime, remaining - h.engine.fixedFrameTime, 0.02f);
}

TEST_F(GameClock, EachWarningFiresOnceInOrderWithItsSoundAndPulse) {
  // Starts just above 60 so that the minute warning is crossed like the others.
  SetRemainingNextFrame(61);
  ASSERT_TRUE(h.Until([] { return GameManager::gameIsFinished.Get(); }, 70));
  const std::vector<std::string> expected{
      "60 Seconds remaining!", "30 Seconds remaining!", "10 Seconds remaining!", "5 Seconds Left!",
      "4 Seconds Left!",       "3 Seconds Left!",       "2 Seconds Left!",       "1 Second Left!"};
  EXPECT_EQ(Warnings(), expected);
  EXPECT_EQ(h.CountSound(13), 6) << "the 5 and 4 second warnings are silent";
  int pulses = 0;
  for (const auto& e : h.EventsWith("vibrate")) pulses += e["vibrate"] == 45 ? 1 : 0;
  // One pulse for each of the eight warnings is the minimum; further pulses of the same length are
  // allowed.
  EXPECT_GE(pulses, 8);
}

TEST_F(GameClock, ExtraTimeAfterAWarningDoesNotRepeatIt) {
  SetRemainingNextFrame(8);
  h.Frames(1);
  EXPECT_TRUE(Gm().firedTimerPopups[2]);
  GameManager::extraTime += 10;
  h.Frames(1);
  EXPECT_NEAR(Gm().remainingTime, 18, 0.05f);
  // From about 18, nine seconds bring the clock to about 9, below the 10 second mark for the
  // second time.
  h.Seconds(9);
  const auto warnings = Warnings();
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "10 Seconds remaining!"), 1);
}

TEST(ShortGameClock, FiresTheMinuteWarningOnItsFirstFrame) {
  MatchHarness shortMatch;
  shortMatch.Begin();
  // Set after Begin but before the match starts. At 50 the clock opens below 60 yet above 30, so
  // only the first warning is due.
  GameManager::instance->maxTime = 50;
  ASSERT_TRUE(shortMatch.Until([] { return GameManager::gameIsStarted; }, 20));
  shortMatch.ClearEvents();
  shortMatch.Frames(1);
  EXPECT_TRUE(GameManager::instance->firedTimerPopups[0]);
  EXPECT_FALSE(GameManager::instance->firedTimerPopups[1]);
}

TEST_F(GameClock, RunningOutEndsTheMatchAndShowsThePanelLater) {
  SetRemainingNextFrame(0.5f);
  ASSERT_TRUE(h.Until([] { return GameManager::gameIsFinished.Get(); }, 2));
  EXPECT_LE(Gm().remainingTime, 0) << "finished in the frame that reached zero";
  EXPECT_EQ(h.CountSound(29), 1);
  h.Frames(1);
  EXPECT_EQ(ClockText(), "00:00");
  // With the single frame above, about 1.47 s have passed since the finish. The next 0.1 s crosses
  // 1.5 s, when the panel opens.
  h.Seconds(1.45f);
  EXPECT_FALSE(Gm().gameoverPanel->ActiveSelf());
  h.Seconds(0.1f);
  EXPECT_TRUE(Gm().gameoverPanel->ActiveSelf());
  EXPECT_EQ(h.CountSound(29), 1);
  EXPECT_EQ(h.CountSound(12), 1);
}

TEST_F(GameClock, EndingAgainAfterTheTimeRanOutOpensThePanelOnce) {
  SetRemainingNextFrame(0.2f);
  ASSERT_TRUE(h.Until([] { return GameManager::gameIsFinished.Get(); }, 2));
  // Both endings would open the panel, so the sound and the submission are counted to prove it
  // happens once.
  Gm().EndTheGameImmediately();  // e.g. the settings panel's end-game button
  h.Seconds(2);
  EXPECT_TRUE(Gm().gameoverPanel->ActiveSelf());
  EXPECT_EQ(h.CountSound(12), 1);
  EXPECT_EQ(h.platform->Submissions(), 1);
}

TEST_F(GameClock, EndingImmediatelyShowsThePanelHalfASecondLaterWithoutTheTimeUpSound) {
  Gm().EndTheGameImmediately();
  EXPECT_TRUE(GameManager::gameIsFinished);
  h.Seconds(0.45f);
  EXPECT_FALSE(Gm().gameoverPanel->ActiveSelf());
  h.Seconds(0.1f);
  EXPECT_TRUE(Gm().gameoverPanel->ActiveSelf());
  EXPECT_EQ(h.CountSound(29), 0);
}

}  // namespace
}  // namespace daub
