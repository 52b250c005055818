#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "game/match/Config.h"
#include "game/scoring/DaubGrade.h"
#include "game/scoring/ScoreManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

class ScoreLedger : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Begin();
    h.Seconds(0.2f);
    h.ClearEvents();
  }
  void TearDown() override { BoosterController::isDoubleScoreEnabled = false; }
  ScoreManager& Ledger() { return *ScoreManager::instance; }
  std::string Display() { return ScoreManager::instance->scoreUI->Content(); }

  MatchHarness h;
};

TEST_F(ScoreLedger, WakeClearsEveryCounterButKeepsTheLastTotalUntilTheFirstAward) {
  ScoreManager::totalScore = 4321;
  ScoreManager::gameScore = 99;
  ScoreManager::noOfBlackouts = 2;
  ScoreManager::ResetLedger();
  EXPECT_EQ(ScoreManager::gameScore, 0);
  EXPECT_EQ(ScoreManager::noOfBlackouts, 0);
  EXPECT_EQ(ScoreManager::totalScore, 4321) << "only logged; the first award works it out again";
  Ledger().AddScore(100, 0.5f);
  EXPECT_EQ(ScoreManager::totalScore, 0) << "no counter was booked by the caller";
}

TEST_F(ScoreLedger, PenaltyFloorsTheRunningScoreButTheTotalTakesItInFull) {
  ScoreManager::gameScore = 10;
  Ledger().UpdateUI();
  ++ScoreManager::noOfDaubPenalties;
  Ledger().AddPenalty(-25, 0.5f);
  EXPECT_EQ(ScoreManager::gameScore, 0);
  EXPECT_EQ(ScoreManager::GetPenaltiesData(), (ScoreManager::Row{1, -25}));
  ++ScoreManager::numberOfCorrectNormalDaubs;  // 100 - 25
  EXPECT_EQ(ScoreManager::GetTotalScore(), 75);
  h.Seconds(0.45f);
  EXPECT_EQ(Display(), "10") << "the display waits for its delay";
  h.Seconds(0.1f);
  EXPECT_EQ(Display(), "0");
}

TEST_F(ScoreLedger, PenaltyAsLargeAsTheScoreIsTakenExactly) {
  ScoreManager::gameScore = 25;
  Ledger().AddPenalty(-25, 0.5f);
  EXPECT_EQ(ScoreManager::gameScore, 0);
  ScoreManager::gameScore = 130;
  Ledger().AddPenalty(-100, 0.5f);
  EXPECT_EQ(ScoreManager::gameScore, 30);
}

TEST_F(ScoreLedger, DoubleScoreDoublesTheAwardAndBooksTheExtraHalf) {
  BoosterController::isDoubleScoreEnabled = true;
  Ledger().AddScore(300, 0.5f);
  EXPECT_EQ(ScoreManager::gameScore, 600);
  EXPECT_EQ(ScoreManager::GetBoostersData(), (ScoreManager::Row{1, 300}));
  EXPECT_EQ(h.Texts(), (std::vector<std::string>{"+600"}));
  // A penalty is never doubled.
  Ledger().AddPenalty(-25, 0.5f);
  EXPECT_EQ(ScoreManager::gameScore, 575);
  EXPECT_EQ(ScoreManager::noOfBonusBoosters, 1);
}

TEST_F(ScoreLedger, BreakdownRowsAndTotal) {
  ScoreManager::numberOfCorrectPerfectDaubs = 1;
  ScoreManager::speedyDaubsScore = 100;
  ScoreManager::numberOfCorrectNormalDaubs = 1;
  EXPECT_EQ(ScoreManager::GetDaubsData(), (ScoreManager::Row{2, 300}));
  EXPECT_EQ(ScoreManager::GetSpeedyBonusData(), (ScoreManager::Row{1, 100}));
  EXPECT_EQ(ScoreManager::GetTotalScore(), 400);
}

TEST_F(ScoreLedger, PenaltiesOnlySubmitZero) {
  ScoreManager::noOfDaubPenalties = 3;
  ScoreManager::noOfIncorrectBingoChecks = 2;
  EXPECT_EQ(ScoreManager::GetPenaltiesData(), (ScoreManager::Row{5, -275}));
  EXPECT_EQ(ScoreManager::GetTotalScore(), 0);
}

TEST_F(ScoreLedger, BlackoutTotalCarriesTheBonusesTheRunningScoreDoesNot) {
  ScoreManager::noOfBlackouts = 1;
  Ledger().AddScore(14 * 1000, 0.5f);
  ScoreManager::foundBingoPatterns = 14;
  ScoreManager::foundMultipleBingoPatternsAtOnce = 1;
  EXPECT_EQ(ScoreManager::gameScore, 14000);
  EXPECT_EQ(ScoreManager::GetTotalScore() - ScoreManager::gameScore, 5150);
}

TEST_F(ScoreLedger, DisplaySettlesOnTheLatestScore) {
  Ledger().AddScore(100, 0.5f);
  h.Seconds(0.1f);
  Ledger().AddScore(150, 0.5f);
  h.Seconds(0.45f);
  EXPECT_EQ(Display(), "250") << "the first refresh already shows the score of the moment";
  h.Seconds(0.2f);
  EXPECT_EQ(Display(), "250");
}

TEST(DaubGradeTest, TheNewestBallsTimeLeftGradesTheDaub) {
  const float perfectFrom = Config::minTimerForPerfectDaub;
  const struct {
    float remaining;
    DaubGrade grade;
  } cases[] = {
      {1.0f, DaubGrade::Perfect},
      {perfectFrom, DaubGrade::Perfect},
      {std::nextafter(perfectFrom, 0.0f), DaubGrade::Fast},
      {1e-6f, DaubGrade::Fast},
      {0.0f, DaubGrade::Late},
      {-0.1f, DaubGrade::Late},
  };
  for (const auto& c : cases) EXPECT_EQ(GradeTimedDaub(c.remaining), c.grade) << c.remaining;
}

TEST(DaubGradeTest, ALateDaubFillsNothingAndBetterGradesFillMore) {
  EXPECT_EQ(BoosterFillFor(DaubGrade::Late), 0.0f);
  EXPECT_EQ(BoosterFillFor(DaubGrade::Normal), Config::normalDaubBoosterfill);
  EXPECT_EQ(BoosterFillFor(DaubGrade::Fast), Config::fastDaubBoosterfill);
  EXPECT_EQ(BoosterFillFor(DaubGrade::Perfect), Config::perfectDaubBoosterfill);
}

// Each scoring event as the board and its cells report it: the counters it moves, the running
// score it awards and the total stored at that award (a daub is in it; a bingo's patterns are
// counted after their award, as the driver's "totalScore" has always shown).
TEST_F(ScoreLedger, EachScoringEventBooksItsOwnCountersAndPoints) {
  struct Counters {
    int normal = 0, fast = 0, perfect = 0, speedy = 0, patterns = 0, multiple = 0, penalties = 0, checks = 0,
        blackouts = 0;
    bool operator==(const Counters&) const = default;
  };
  const struct {
    const char* name;
    std::function<void()> record;
    Counters counters;
    int gameScore;
    int totalScore;
  } cases[] = {
      {"perfect",
       [] { ScoreManager::RecordDaub(DaubGrade::Perfect, 0.8f); },
       {.perfect = 1, .speedy = 80},
       280,
       280},
      {"fast", [] { ScoreManager::RecordDaub(DaubGrade::Fast, 0.3f); }, {.fast = 1, .speedy = 15}, 165, 165},
      {"normal", [] { ScoreManager::RecordDaub(DaubGrade::Normal); }, {.normal = 1}, 100, 100},
      {"late", [] { ScoreManager::RecordDaub(DaubGrade::Late, 0.0f); }, {}, 0, 0},
      {"wrong daub", [] { ScoreManager::RecordDaubPenalty(); }, {.penalties = 1}, 0, 0},
      {"two bingos, one paid",
       [] { ScoreManager::RecordBingoPatterns(3, 1); },
       {.patterns = 2, .multiple = 1},
       2000,
       0},
      {"first bingo", [] { ScoreManager::RecordBingoPatterns(1, 0); }, {.patterns = 1}, 1000, 0},
      {"blackout",
       [] { ScoreManager::RecordBlackout(12, 10); },
       {.patterns = 2, .multiple = 1, .blackouts = 1},
       2000,
       5000},
      {"wrong bingo call", [] { ScoreManager::RecordIncorrectBingoCheck(); }, {.checks = 1}, 0, 0},
  };
  for (const auto& c : cases) {
    ScoreManager::ResetLedger();
    ScoreManager::totalScore = 0;
    c.record();
    using S = ScoreManager;
    const Counters booked{
        S::numberOfCorrectNormalDaubs, S::numberOfCorrectFastDaubs, S::numberOfCorrectPerfectDaubs,
        S::speedyDaubsScore,           S::foundBingoPatterns,       S::foundMultipleBingoPatternsAtOnce,
        S::noOfDaubPenalties,          S::noOfIncorrectBingoChecks, S::noOfBlackouts};
    EXPECT_TRUE(booked == c.counters) << c.name;
    EXPECT_EQ(S::gameScore, c.gameScore) << c.name;
    EXPECT_EQ(S::totalScore, c.totalScore) << c.name;
  }
}

// The score box plus the gap is the total, whatever the match held, and each part of the gap
// is booked to the row that makes it.
TEST_F(ScoreLedger, TheScoreBoxAndItsGapMakeTheTotal) {
  const struct {
    const char* name;
    std::function<void()> play;
    ScoreManager::ScoreBoxGap gap;
  } cases[] = {
      {"daubs only",
       [] {
         ScoreManager::RecordDaub(DaubGrade::Perfect, 0.5f);
         ScoreManager::RecordDaub(DaubGrade::Normal);
       },
       {}},
      {"doubled scores",
       [] {
         BoosterController::isDoubleScoreEnabled = true;
         ScoreManager::RecordDaub(DaubGrade::Fast, 0.4f);
         BoosterController::isDoubleScoreEnabled = false;
       },
       {}},
      {"two calls of two patterns",
       [] {
         ScoreManager::RecordBingoPatterns(2, 0);
         ScoreManager::RecordBingoPatterns(2, 0);
       },
       {.multipleBingos = 300}},
      {"blackout", [] { ScoreManager::RecordBlackout(12, 10); }, {.multipleBingos = 150, .blackouts = 5000}},
      {"penalty at 0, then a daub",
       [] {
         ScoreManager::RecordDaubPenalty();
         ScoreManager::RecordDaub(DaubGrade::Normal);
       },
       {.penalties = -25}},
      {"penalties past the total's floor",
       [] {
         ScoreManager::RecordDaub(DaubGrade::Normal);
         ScoreManager::RecordIncorrectBingoCheck();
         ScoreManager::RecordIncorrectBingoCheck();
       },
       {.penalties = 0}},
      {"a bonus under a penalty the box could not take",
       [] {
         ScoreManager::RecordIncorrectBingoCheck();
         ScoreManager::RecordBingoPatterns(2, 0);
       },
       {.multipleBingos = 150, .penalties = -100}},
  };
  for (const auto& c : cases) {
    ScoreManager::ResetLedger();
    c.play();
    const ScoreManager::ScoreBoxGap gap = ScoreManager::GetScoreBoxGap();
    EXPECT_EQ(gap.multipleBingos, c.gap.multipleBingos) << c.name;
    EXPECT_EQ(gap.blackouts, c.gap.blackouts) << c.name;
    EXPECT_EQ(gap.penalties, c.gap.penalties) << c.name;
    EXPECT_EQ(ScoreManager::gameScore + gap.Sum(), ScoreManager::GetTotalScore()) << c.name;
  }
}

TEST_F(ScoreLedger, DoubleScoreDoublesATimedDaubWithItsSpeedBonus) {
  BoosterController::isDoubleScoreEnabled = true;
  ScoreManager::RecordDaub(DaubGrade::Perfect, 0.6f);
  EXPECT_EQ(ScoreManager::gameScore, 2 * 260);
  EXPECT_EQ(ScoreManager::GetBoostersData(), (ScoreManager::Row{1, 260}));
  EXPECT_EQ(ScoreManager::GetTotalScore(), 2 * 260);
}

}  // namespace
}  // namespace daub
