#include "game/scoring/ScoreManager.h"

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "game/match/Config.h"
#include "presentation/VfxSpawner.h"

namespace daub {

ScoreManager* ScoreManager::instance = nullptr;
std::int32_t ScoreManager::gameScore = 0;
std::int32_t ScoreManager::totalScore = 0;
std::int32_t ScoreManager::numberOfCorrectNormalDaubs = 0;
std::int32_t ScoreManager::numberOfCorrectFastDaubs = 0;
std::int32_t ScoreManager::numberOfCorrectPerfectDaubs = 0;
std::int32_t ScoreManager::speedyDaubsScore = 0;
std::int32_t ScoreManager::foundBingoPatterns = 0;
std::int32_t ScoreManager::foundMultipleBingoPatternsAtOnce = 0;
std::int32_t ScoreManager::noOfBonusBoosters = 0;
std::int32_t ScoreManager::bonusBoosterScore = 0;
std::int32_t ScoreManager::noOfDaubPenalties = 0;
std::int32_t ScoreManager::noOfIncorrectBingoChecks = 0;
std::int32_t ScoreManager::noOfBlackouts = 0;

void ScoreManager::Awake() {
  instance = this;
  ResetLedger();
}

void ScoreManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

// totalScore keeps its value until the match's first award works it out again.
void ScoreManager::ResetLedger() {
  gameScore = 0;
  numberOfCorrectNormalDaubs = numberOfCorrectFastDaubs = numberOfCorrectPerfectDaubs = 0;
  speedyDaubsScore = foundBingoPatterns = foundMultipleBingoPatternsAtOnce = 0;
  noOfBonusBoosters = bonusBoosterScore = 0;
  noOfDaubPenalties = noOfIncorrectBingoChecks = noOfBlackouts = 0;
}

namespace {

void Award(std::int32_t points) {
  if (ScoreManager::instance != nullptr) ScoreManager::instance->AddScore(points, 0.5f);
}

void Deduct(std::int32_t points) {
  if (ScoreManager::instance != nullptr) ScoreManager::instance->AddPenalty(points, 0.5f);
}

// The speed bonus: the remaining fraction times the multiplier, fraction dropped.
std::int32_t SpeedBonus(float remaining, int multiplier) {
  return static_cast<std::int32_t>(remaining * static_cast<float>(multiplier));
}

// A fast or perfect daub: its count, its speed bonus, and its points with the bonus.
void RecordTimedDaub(std::int32_t& counter, std::int32_t points, int multiplier, float remaining) {
  const std::int32_t bonus = SpeedBonus(remaining, multiplier);
  ++counter;
  ScoreManager::speedyDaubsScore += bonus;
  Award(points + bonus);
}

}  // namespace

// Each counter moves before its award, so the total the award works out includes it.
void ScoreManager::RecordDaub(DaubGrade grade, float remainingTimePercent) {
  switch (grade) {
    case DaubGrade::Perfect:
      RecordTimedDaub(numberOfCorrectPerfectDaubs, Config::perfectDaubScore,
                      Config::perfectDaubScoreRemainingTimeMultiplier, remainingTimePercent);
      return;
    case DaubGrade::Fast:
      RecordTimedDaub(numberOfCorrectFastDaubs, Config::fastDaubScore,
                      Config::fastDaubScoreRemainingTimeMultiplier, remainingTimePercent);
      return;
    case DaubGrade::Normal:
      ++numberOfCorrectNormalDaubs;
      Award(Config::normalDaubScore);
      return;
    case DaubGrade::Late:
      return;
  }
}

void ScoreManager::RecordDaubPenalty() {
  ++noOfDaubPenalties;
  Deduct(Config::penaltyScore);
}

// The patterns are counted after their award, so the award's stored total does not show them
// yet; the submitted total is worked out afresh from the counters.
void ScoreManager::RecordBingoPatterns(int found, int saved) {
  Award((found - saved) * Config::bingoPatternScore);
  foundBingoPatterns += found - saved;
  if (found > 1) ++foundMultipleBingoPatternsAtOnce;
}

void ScoreManager::RecordBlackout(int found, int saved) {
  ++noOfBlackouts;
  RecordBingoPatterns(found, saved);
}

void ScoreManager::RecordIncorrectBingoCheck() {
  Deduct(Config::incorrectBingoCheckScore);
  ++noOfIncorrectBingoChecks;
}

void ScoreManager::AddScore(std::int32_t amount, float delay) {
  std::int32_t award = amount;
  if (BoosterController::isDoubleScoreEnabled) {
    award = 2 * amount;
    ++noOfBonusBoosters;
    bonusBoosterScore += amount;
  }
  gameScore += award;
  Log::Info("<b>New GameScore: " + std::to_string(gameScore) + "</b>");
  totalScore = GetTotalScore();
  Log::Info("<b>TotalScore: " + std::to_string(totalScore) + "</b>");
  if (VfxSpawner::instance != nullptr) {
    VfxSpawner::instance->CreateTextEffect(0, 250, 0, 0, "TopTextEffect", "+" + std::to_string(award), true,
                                           0, false, nullptr);
  }
  StartRoutine(UpdateUIDelayed(delay));
}

void ScoreManager::AddPenalty(std::int32_t amount, float delay) {
  // The running score never goes below 0; the total still takes the penalty in full.
  if (gameScore >= std::abs(amount)) {
    gameScore += amount;
    Log::Info("New GameScore: " + std::to_string(gameScore));
  } else {
    gameScore = 0;
  }
  StartRoutine(UpdateUIDelayed(delay));
}

Routine ScoreManager::UpdateUIDelayed(float delay) {
  co_await WaitSeconds{delay};
  UpdateUI();
}

void ScoreManager::UpdateUI() {
  Text* shown = scoreUI.Get();
  if (shown == nullptr) return;
  shown->SetContent(std::to_string(gameScore));  // what reads the score sleeps until it changes
}

std::int32_t ScoreManager::GetTotalScore() {
  std::int32_t sum = numberOfCorrectNormalDaubs * Config::normalDaubScore +
                     numberOfCorrectFastDaubs * Config::fastDaubScore +
                     numberOfCorrectPerfectDaubs * Config::perfectDaubScore;
  sum += speedyDaubsScore;
  sum += foundBingoPatterns * Config::bingoPatternScore +
         foundMultipleBingoPatternsAtOnce * Config::multipleBingoPatternAtOnceScore;
  sum += bonusBoosterScore;
  sum +=
      Config::penaltyScore * noOfDaubPenalties + noOfIncorrectBingoChecks * Config::incorrectBingoCheckScore;
  if (noOfBlackouts > 0) sum += noOfBlackouts * Config::bingoBlackoutScore;
  return sum < 0 ? 0 : sum;
}

namespace {
ScoreManager::Row RowOf(std::int32_t count, std::int32_t points) {
  return {static_cast<float>(count), static_cast<float>(points)};
}
}  // namespace

ScoreManager::Row ScoreManager::GetDaubsData() {
  return RowOf(numberOfCorrectNormalDaubs + numberOfCorrectFastDaubs + numberOfCorrectPerfectDaubs,
               numberOfCorrectNormalDaubs * Config::normalDaubScore +
                   numberOfCorrectFastDaubs * Config::fastDaubScore +
                   numberOfCorrectPerfectDaubs * Config::perfectDaubScore);
}

ScoreManager::Row ScoreManager::GetSpeedyBonusData() {
  return RowOf(numberOfCorrectFastDaubs + numberOfCorrectPerfectDaubs, speedyDaubsScore);
}

ScoreManager::Row ScoreManager::GetBingosData() {
  return RowOf(foundBingoPatterns, foundBingoPatterns * Config::bingoPatternScore);
}

ScoreManager::Row ScoreManager::GetBingosBonusData() {
  return RowOf(foundMultipleBingoPatternsAtOnce,
               foundMultipleBingoPatternsAtOnce * Config::multipleBingoPatternAtOnceScore);
}

ScoreManager::Row ScoreManager::GetBoostersData() { return RowOf(noOfBonusBoosters, bonusBoosterScore); }

ScoreManager::Row ScoreManager::GetBlackoutData() {
  return RowOf(noOfBlackouts, noOfBlackouts * Config::bingoBlackoutScore);
}

ScoreManager::Row ScoreManager::GetPenaltiesData() {
  return RowOf(
      noOfDaubPenalties + noOfIncorrectBingoChecks,
      noOfDaubPenalties * Config::penaltyScore + noOfIncorrectBingoChecks * Config::incorrectBingoCheckScore);
}

ScoreManager::ScoreBoxGap ScoreManager::GetScoreBoxGap() {
  ScoreBoxGap gap;
  gap.multipleBingos = foundMultipleBingoPatternsAtOnce * Config::multipleBingoPatternAtOnceScore;
  gap.blackouts = noOfBlackouts * Config::bingoBlackoutScore;
  // The rest of the difference: penalties the box could not take, and the total's own floor.
  gap.penalties = GetTotalScore() - gameScore - gap.multipleBingos - gap.blackouts;
  return gap;
}

void ScoreManager::Update() {
  if (GetEngine().WasKeyPressed("D")) {
    Log::Info("TotalScore: " + std::to_string(GetTotalScore()));
    Log::Info("GameScore: " + std::to_string(gameScore));
  }
  SleepUntilKeyOrChanged();
}

}  // namespace daub
