#include "game/match/RulesFingerprint.h"

#include <cmath>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/boosters/Booster.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "game/scoring/DaubGrade.h"

namespace daub {
namespace {

class FigureList {
 public:
  // fmt writes the shortest text that reads back to the same value, on every platform.
  template <class T>
  void Add(std::string_view name, const T& value) {
    text_ += fmt::format("{}={}\n", name, value);
  }
  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
};

char GradeLetter(DaubGrade grade) {
  switch (grade) {
    case DaubGrade::Late:
      return 'L';
    case DaubGrade::Normal:
      return 'N';
    case DaubGrade::Fast:
      return 'F';
    case DaubGrade::Perfect:
      return 'P';
  }
  return '?';
}

void AddConfig(FigureList& f) {
  f.Add("newestBallScaleIncrease", Config::newestBallScaleIncrease);
  f.Add("newBallTimer", Config::newBallTimer);
  f.Add("isMiddleButtonPlayable", Config::isMiddleButtonPlayable);
  const auto rgba = [](const Color& c) { return fmt::format("{},{},{},{}", c.r, c.g, c.b, c.a); };
  f.Add("buttonNormalColor", rgba(Config::buttonNormalColor));
  f.Add("buttonCorrectColor", rgba(Config::buttonCorrectColor));
  f.Add("minTimerForPerfectDaub", Config::minTimerForPerfectDaub);
  f.Add("perfectDaubScore", Config::perfectDaubScore);
  f.Add("perfectDaubScoreRemainingTimeMultiplier", Config::perfectDaubScoreRemainingTimeMultiplier);
  f.Add("fastDaubScore", Config::fastDaubScore);
  f.Add("fastDaubScoreRemainingTimeMultiplier", Config::fastDaubScoreRemainingTimeMultiplier);
  f.Add("normalDaubScore", Config::normalDaubScore);
  f.Add("penaltyScore", Config::penaltyScore);
  f.Add("perfectDaubBoosterfill", Config::perfectDaubBoosterfill);
  f.Add("fastDaubBoosterfill", Config::fastDaubBoosterfill);
  f.Add("normalDaubBoosterfill", Config::normalDaubBoosterfill);
  f.Add("maximumBoostersToStack", Config::maximumBoostersToStack);
  f.Add("boosterExtraTime", Config::boosterExtraTime);
  f.Add("boosterDoubleScoreTime", Config::boosterDoubleScoreTime);
  f.Add("boosterDaubAnywhereTimer", Config::boosterDaubAnywhereTimer);
  f.Add("boosterSelectExtraBallTimer", Config::boosterSelectExtraBallTimer);
  f.Add("boosterExtraTimeChance", Config::boosterExtraTimeChance);
  f.Add("boosterDoubleScoreChance", Config::boosterDoubleScoreChance);
  f.Add("boosterDaubAnywhereChance", Config::boosterDaubAnywhereChance);
  f.Add("boosterExtraBallChance", Config::boosterExtraBallChance);
  f.Add("bingoPatternScore", Config::bingoPatternScore);
  f.Add("multipleBingoPatternAtOnceScore", Config::multipleBingoPatternAtOnceScore);
  f.Add("bingoBlackoutScore", Config::bingoBlackoutScore);
  f.Add("incorrectBingoCheckScore", Config::incorrectBingoCheckScore);
}

// The grades as the game gives them, read from the functions rather than their constants, so
// that a changed comparison shows as well as a changed threshold.
void AddGrades(FigureList& f) {
  std::string grades;
  for (int i = -1; i <= 100; ++i) grades += GradeLetter(GradeTimedDaub(static_cast<float>(i) / 100));
  f.Add("GradeTimedDaub(-0.01..1 by 0.01)", grades);
  const float perfect = Config::minTimerForPerfectDaub;
  std::string edges;
  for (float x : {0.0f, std::nextafter(0.0f, 1.0f), std::nextafter(perfect, 0.0f), perfect})
    edges += GradeLetter(GradeTimedDaub(x));
  f.Add("GradeTimedDaub(edges)", edges);
  for (DaubGrade g : {DaubGrade::Late, DaubGrade::Normal, DaubGrade::Fast, DaubGrade::Perfect})
    f.Add(fmt::format("BoosterFillFor({})", GradeLetter(g)), BoosterFillFor(g));
}

void AddMatch(FigureList& f) {
  f.Add("totalNumbers", BingoNumberGenerator::totalNumbers);
  f.Add("kSlotCount", TopBallController::kSlotCount);
  f.Add("kCellCount", BingoBoardController::kCellCount);
  f.Add("kCentreCell", BingoBoardController::kCentreCell);
  f.Add("kindCount", Booster::kindCount);
  // Defaults of scene members that no scene builder changes: read from fresh components.
  f.Add("maxTime", GameManager().maxTime);
  f.Add("FreeNumber", SelectExtraBallController().FreeNumber);
  f.Add("kPatternCount", BingoConditionChecker::kPatternCount);
  f.Add("kBlackout", BingoConditionChecker::kBlackout);
  for (const BingoConditionChecker::Pattern& p : BingoConditionChecker::Patterns())
    f.Add(fmt::format("pattern {}", p.name), fmt::format("{} {}", fmt::join(p.cells, ","), p.throughCentre));
}

}  // namespace

std::string RulesFingerprint::Figures() {
  FigureList figures;
  AddConfig(figures);
  AddGrades(figures);
  AddMatch(figures);
  return figures.Take();
}

std::uint64_t RulesFingerprint::Fnv1a(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::uint64_t RulesFingerprint::Of() { return Fnv1a(Figures()); }

}  // namespace daub
