/*
 * Runs a real match frame by frame and watches how numbers are called: when each ball is released,
 * what holds a release back and how the balls move along the row. Two sources ask for balls: a
 * schedule that comes round every 5 s, and the newest ball's 2.5 s countdown when it runs out. A
 * request is refused while a countdown or a booster is active, and the refusal is logged, so tests
 * count log lines as well as balls. Most state is static in the generator, the game manager and
 * the booster controller, so it is shared with the match and tests can set it directly.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/AllNumbersGrid.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// These texts must equal the logged lines to the letter, markup included, because the counting
// below compares whole lines.
constexpr const char* kWaitLine =
    "<b>Timer on the last ball is still enabled. Spawning new balls needs to wait a bit!</b>";
constexpr const char* kBoosterLine =
    "<b>Can not spawn new balls at this time. Player is using a booster..</b>";
constexpr const char* kExhaustedLine = "<b>No more ball is available to spawn!</b>";

class BallCalling : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Begin();
    GameManager::instance->maxTime = 400;  // long enough to call every ball
    ASSERT_TRUE(h.Until([] { return GameManager::gameIsStarted; }, 20));
    // Ball generation begins 0.2 s before the recorded start of the match, so a ball due 1 s after
    // generation appears 0.8 s after that start.
    generationStart = GameManager::actualStartTime - 0.2f;
  }
  // The flag is static and outlives the match, so it is cleared here even when a test stops at a
  // failed assertion.
  void TearDown() override { BoosterController::isExtraBallEnabled = false; }
  float Now() { return h.engine.GetTime().timeSinceLevelLoad; }
  // Steps until `count` balls were released; returns the scene time of the release.
  float UntilBalls(int count, float maxSeconds = 10) {
    // Running out of time is not reported here: the scene time is returned either way, and the
    // callers' checks on times or counts reveal it.
    h.Until([count] { return BingoNumberGenerator::ballSpawnerCounter >= count; }, maxSeconds);
    return Now();
  }
  int LogCount(const std::string& line, std::int64_t since) {
    int n = 0;
    for (const auto& l : h.LogSince(since)) n += l == line ? 1 : 0;
    return n;
  }
  // Collects what is in the scene now, found by tag. The generator's own list differs from it, as
  // that keeps entries for balls that are gone.
  std::vector<TopBallController*> OnScreen() {
    std::vector<TopBallController*> balls;
    for (SceneObject* o : h.engine.FindObjectsWithTag("TopBall"))
      balls.push_back(o->GetComponent<TopBallController>());
    return balls;
  }

  MatchHarness h;
  float generationStart = 0;
  static constexpr float kFrame = 1.0f / 60.0f;
};

TEST_F(BallCalling, FirstBallOneSecondAfterGenerationThenOneEachCountdown) {
  const float first = UntilBalls(1);
  EXPECT_NEAR(first - generationStart, 1.0f, 2 * kFrame);
  EXPECT_NEAR(first - GameManager::actualStartTime, 0.8f, 2 * kFrame);
  float previous = first;
  for (int n = 2; n <= 5; ++n) {
    const float at = UntilBalls(n);
    // 2.5 s of countdown, then the next ball is asked for one frame later.
    EXPECT_NEAR(at - previous, 2.5f + kFrame, 1.5f * kFrame) << "ball " << n;
    previous = at;
  }
}

TEST_F(BallCalling, CountdownCallsTheNextBallOnTheFrameAfterItsSumReachesOne) {
  // The ring's time is a float sum of the frame times, in this order: it decides the very frame.
  int increments = 0;
  // Repeats the ring's own additions instead of dividing. A 2.5 s countdown is about 150 frames at
  // 60 per second, but rounding in the float sum can make it one more, and the test compares exact
  // frame numbers.
  for (float t = 0; !(t >= 1); ++increments) t += 2 * h.engine.GetTime().deltaTime / Config::newBallTimer;
  UntilBalls(1);
  std::int64_t previous = h.engine.GetTime().frameCount;
  for (int n = 2; n <= 4; ++n) {
    UntilBalls(n);
    // The new ball starts counting on the frame after it was called.
    EXPECT_EQ(h.engine.GetTime().frameCount - previous, increments + 1) << "ball " << n;
    previous = h.engine.GetTime().frameCount;
  }
}

TEST_F(BallCalling, ScheduledCallsDuringACountdownAreRefused) {
  const std::int64_t since = Log::LastNumber();
  UntilBalls(1);
  // Counted from generation, balls come at about 1 s, 3.52 s and 6.03 s. The scheduled call at 6 s
  // therefore falls just inside the second ball's countdown and is refused, which accounts for the
  // single wait line and for three balls.
  h.Seconds(5.1f);  // past the schedule's second call, at 6 s
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 3);
  EXPECT_EQ(LogCount(kWaitLine, since), 1);
}

TEST_F(BallCalling, ABoosterInUseHoldsTheNextBallUntilTheScheduleComesRound) {
  UntilBalls(1);
  BoosterController::isExtraBallEnabled = true;
  const std::int64_t since = Log::LastNumber();
  // The request made when the countdown ends is refused once and not repeated. The timer is then
  // off, so only the next scheduled call, 6 s after generation, can release a ball.
  h.Seconds(2.6f);  // the countdown runs out and asks for a ball
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 1);
  EXPECT_FALSE(BingoNumberGenerator::timerOnLastBallIsEnabled);
  EXPECT_EQ(LogCount(kBoosterLine, since), 1);
  BoosterController::isExtraBallEnabled = false;
  const float cleared = Now();
  const float second = UntilBalls(2);
  EXPECT_NEAR(second, generationStart + 6.0f, 2 * kFrame) << "the next scheduled call releases it";
  EXPECT_LE(second - cleared, 5.0f);
}

TEST_F(BallCalling, PausedCountdownStandsStill) {
  UntilBalls(1);
  h.Seconds(0.5f);
  GameManager::pauseTimerOnTopBall = true;
  // Compared for exact equality later: a paused ring must not change at all. The 6 s wait also
  // spans a scheduled call, which must not release a ball either.
  const float held = BingoNumberGenerator::NewestBall()->remainingTimePercent;
  h.Seconds(6);
  EXPECT_EQ(BingoNumberGenerator::NewestBall()->remainingTimePercent, held);
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 1);
  GameManager::pauseTimerOnTopBall = false;
  h.Seconds(0.5f);
  EXPECT_LT(BingoNumberGenerator::NewestBall()->remainingTimePercent, held);
}

TEST_F(BallCalling, RingShowsThePerfectThresholdAfter1125Milliseconds) {
  UntilBalls(1);
  const TopBallController& ball = *BingoNumberGenerator::NewestBall();
  // The countdown lasts 2.5 s, so after 1.125 s the share left is 1 - 1.125 / 2.5 = 0.55.
  h.Seconds(1.125f);
  EXPECT_NEAR(ball.remainingTimePercent, 0.55f, 0.01f);
  EXPECT_NEAR(ball.ballTimer->FillAmount(), 0.55f, 0.01f);
}

TEST_F(BallCalling, EveryNumberIsCalledOnceAndThenTheCallerRunsDry) {
  const std::int64_t since = Log::LastNumber();
  // The 74 countdowns between the first and the last ball take about 2.52 s each, roughly 187 s in
  // all, so 200 s is enough.
  UntilBalls(75, 200);
  std::vector<int> called = BingoNumberGenerator::spawnedNumbers;
  std::sort(called.begin(), called.end());
  std::vector<int> expected(75);
  // After sorting, the list must read 1 to 75, which rules out both a repeated and a missing
  // number.
  for (int i = 0; i < 75; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(called, expected);
  for (int cell = 0; cell < 75; ++cell) {
    EXPECT_EQ(AllNumbersGrid::instance->allNumberCells[static_cast<std::size_t>(cell)]->Sprite(),
              "grid/called");
  }
  // Longer than the schedule's 5 s round, so at least one request meets the empty supply and is
  // logged.
  h.Seconds(6);
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 75);
  EXPECT_GE(LogCount(kExhaustedLine, since), 1);
  // Entries are never removed; the balls that left the row read as gone.
  EXPECT_EQ(BingoNumberGenerator::spawnedBalls.size(), 75u);
  EXPECT_FALSE(BingoNumberGenerator::spawnedBalls.front());
}

TEST_F(BallCalling, NothingIsCalledOrLoggedOnceTheMatchIsFinished) {
  UntilBalls(1);
  // Set by hand to end the match without playing it out. The wait is long enough for the countdown
  // to run out and for the schedule to come round, and neither may call or log.
  GameManager::gameIsFinished = true;
  const std::int64_t since = Log::LastNumber();
  h.Seconds(6);
  EXPECT_EQ(BingoNumberGenerator::ballSpawnerCounter, 1);
  EXPECT_EQ(LogCount(kWaitLine, since) + LogCount(kBoosterLine, since), 0);
}

TEST_F(BallCalling, RowHoldsFiveBallsTheNewestEnlarged) {
  // The row has positions 0 to 4, so the sixth ball pushes the first one to position 5, where it
  // shrinks away.
  UntilBalls(6, 20);
  h.Seconds(0.25f);  // its pop in is over
  const auto newest = BingoNumberGenerator::NewestBall();
  EXPECT_EQ(newest->positionIndex, 0);
  EXPECT_FLOAT_EQ(newest->Object().GetRect().localScale.x, 1.25f);
  const std::string letter = TopBallController::LetterOf(newest->number);
  EXPECT_EQ(newest->Object().Name(), "TopBall-" + letter + "-" + std::to_string(newest->number));
  EXPECT_EQ(newest->ballNumber->Content(), std::to_string(newest->number));
  TopBallController* oldest = BingoNumberGenerator::spawnedBalls.front().Get();
  ASSERT_NE(oldest, nullptr);
  EXPECT_EQ(oldest->positionIndex, 5);
  EXPECT_LT(oldest->Object().GetRect().localScale.x, 1) << "shrinking where it stands";
  // Together with the 0.25 s above this makes 0.8 s since the sixth call, past the time the
  // leaving ball needs to vanish.
  h.Seconds(0.55f);
  EXPECT_FALSE(BingoNumberGenerator::spawnedBalls.front()) << "gone after about 0.67 s";
  EXPECT_EQ(OnScreen().size(), 5u);
  for (const auto* ball : OnScreen()) {
    if (ball != newest) {
      EXPECT_FLOAT_EQ(ball->Object().GetRect().localScale.x, 1);
    }
  }
}

// The newest number reads from the frame of its call: drawn whole (no fade over the ball before
// it) and on top of the ball it replaces, which moves along underneath it.
TEST_F(BallCalling, TheNewestBallIsOpaqueAndOnTopFromTheFrameOfItsCall) {
  // Multiplies the text's own alpha with that of its object and each parent up to the root, so one
  // faded ancestor is enough to lower the result: 1 x 0.5 gives 0.5.
  const auto opacity = [](const SceneObject& o) {
    float a = o.GetComponent<Text>()->GetColor().a;
    for (const SceneObject* p = &o; p != nullptr; p = p->Parent()) a *= p->Alpha();
    return a;
  };
  // Numbers the objects in the order the tree is visited and returns the target's place, or -1 if
  // it is not found. A later place is taken as drawn on top.
  const auto drawOrder = [this](const SceneObject& target) {
    int index = 0;
    int found = -1;
    h.engine.VisitTree([&](SceneObject& o) {
      if (&o == &target) found = index;
      ++index;
      return true;
    });
    return found;
  };
  UntilBalls(2);
  const TopBallController* newest = BingoNumberGenerator::NewestBall();
  const TopBallController* previous = BingoNumberGenerator::spawnedBalls.front().Get();
  ASSERT_NE(newest, previous);
  const SceneObject* slot = BingoNumberGenerator::instance->availableTopBallPositions.front().Get();
  // Half a second of frames, checked one by one, covers the moment of the call and the previous
  // ball's move to the next slot.
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    EXPECT_EQ(newest->ballNumber->Content(), std::to_string(newest->number)) << "its own number, at once";
    EXPECT_EQ(newest->Object().Parent(), slot);
    EXPECT_FLOAT_EQ(opacity(newest->ballNumber->Object()), 1);
    EXPECT_GT(drawOrder(newest->ballNumber->Object()), drawOrder(previous->ballNumber->Object()));
    h.Frames(1);
  }
}

TEST_F(BallCalling, MovedBallsLandInTheirSlots) {
  UntilBalls(3);
  // Time enough for the moves to finish, yet shorter than a countdown, so no fourth ball shifts
  // the row.
  h.Seconds(1);
  const auto& slots = BingoNumberGenerator::instance->availableTopBallPositions;
  for (int i = 0; i < 3; ++i) {
    // The list is in calling order and the slots run from the newest ball, so the index is
    // reversed: with three balls, slot 0 holds entry 2 and slot 2 holds entry 0.
    const TopBallController* ball = BingoNumberGenerator::spawnedBalls[static_cast<std::size_t>(2 - i)].Get();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->positionIndex, i);
    EXPECT_EQ(ball->Object().Parent(), slots[static_cast<std::size_t>(i)].Get());
    EXPECT_EQ(ball->Object().GetRect().anchoredPosition.x, i == 0 ? 0 : -10);
  }
}

TEST(TopBallLetters, FollowTheColumnRanges) {
  // Takes both ends of each column of 15 numbers, where an error by one would show, and the values
  // just outside, 0 and 76, which have no letter.
  const std::vector<std::pair<int, const char*>> cases{{1, "B"},  {15, "B"}, {16, "I"}, {30, "I"},
                                                       {31, "N"}, {45, "N"}, {46, "G"}, {60, "G"},
                                                       {61, "O"}, {75, "O"}, {0, ""},   {76, ""}};
  for (const auto& [number, letter] : cases)
    EXPECT_STREQ(TopBallController::LetterOf(number), letter) << number;
}

TEST(TopBallLetters, ABallWithoutANumberShowsTheTestNumber) {
  MatchHarness h;
  h.Begin();
  const std::int64_t since = Log::LastNumber();
  // Created straight from the prefab, past the generator, so no number is assigned. During its
  // first frame the ball falls back to 1, which belongs to column B, and logs that it did so.
  SceneObject& ball = h.engine.Instantiate(BingoNumberGenerator::instance->topBallPrefab);
  h.Frames(1);
  const auto* controller = ball.GetComponent<TopBallController>();
  EXPECT_EQ(controller->number, 1);
  EXPECT_EQ(controller->ballLetter->Content(), "B");
  EXPECT_EQ(controller->ballNumber->Content(), "1");
  EXPECT_TRUE(h.LogContains("Test number used on a top-ball!", since));
}

}  // namespace
}  // namespace daub
