#include <string>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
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
  std::string Display() { return ScoreManager::instance->scoreUI->text; }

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

}  // namespace
}  // namespace daub
