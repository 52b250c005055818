// The match's score: the running score shown during play, and a ledger of scoring events by
// category from which the final total (the one submitted) is worked out.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/scoring/DaubGrade.h"

namespace daub {

class Text;

class ScoreManager : public Component {
 public:
  static ScoreManager* instance;
  static std::int32_t gameScore;
  static std::int32_t totalScore;
  static std::int32_t numberOfCorrectNormalDaubs;
  static std::int32_t numberOfCorrectFastDaubs;
  static std::int32_t numberOfCorrectPerfectDaubs;
  static std::int32_t speedyDaubsScore;
  static std::int32_t foundBingoPatterns;
  static std::int32_t foundMultipleBingoPatternsAtOnce;
  static std::int32_t noOfBonusBoosters;
  static std::int32_t bonusBoosterScore;
  static std::int32_t noOfDaubPenalties;
  static std::int32_t noOfIncorrectBingoChecks;
  static std::int32_t noOfBlackouts;

  Handle<Text> scoreUI;

  // The scoring events. Only these write the ledger's counters; each awards its points through
  // the scene's ledger when there is one (the counters are kept either way).
  // A daub of a called number; `remainingTimePercent` gives a timed grade its speed bonus.
  static void RecordDaub(DaubGrade grade, float remainingTimePercent = 0);
  static void RecordDaubPenalty();
  // The board now shows `found` patterns, `saved` of them already paid for.
  static void RecordBingoPatterns(int found, int saved);
  static void RecordBlackout(int found, int saved);
  static void RecordIncorrectBingoCheck();

  void AddScore(std::int32_t amount, float delay);
  void AddPenalty(std::int32_t amount, float delay);
  Routine UpdateUIDelayed(float delay);
  void UpdateUI();
  static std::int32_t GetTotalScore();

  // (count, points) of each row of the breakdown.
  using Row = std::pair<float, float>;
  static Row GetDaubsData();
  static Row GetSpeedyBonusData();
  static Row GetBingosData();
  static Row GetBingosBonusData();
  static Row GetBoostersData();
  static Row GetBlackoutData();
  static Row GetPenaltiesData();

  // What the total adds to the score box's last figure, by row: the box never shows the bonus
  // of a call with several patterns nor a blackout's, and it stops at 0 where the total takes
  // every penalty in full (so that part is 0 or less).
  struct ScoreBoxGap {
    std::int32_t multipleBingos = 0;
    std::int32_t blackouts = 0;
    std::int32_t penalties = 0;
    std::int32_t Sum() const { return multipleBingos + blackouts + penalties; }
  };
  static ScoreBoxGap GetScoreBoxGap();

  static void ResetLedger();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace daub
