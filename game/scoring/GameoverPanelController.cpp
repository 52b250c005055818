#include "game/scoring/GameoverPanelController.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "platform/tournament/TournamentPlatform.h"
#include "presentation/ThemeController.h"

namespace daub {

GameoverPanelController* GameoverPanelController::instance = nullptr;

namespace {

// Plain decimal: whole values without decimals.
std::string Plain(float value) {
  if (value == std::floor(value)) return fmt::format("{}", static_cast<long long>(value));
  return fmt::format("{}", value);
}

void Write(const Handle<Text>& text, const std::string& value) {
  if (text) text->SetContent(value);
}

void WriteRow(const Handle<Text>& count, const Handle<Text>& score, ScoreManager::Row row,
              const char* countSuffix = "") {
  Write(count, Plain(row.first) + countSuffix);
  Write(score, Plain(row.second));
}

}  // namespace

void GameoverPanelController::Awake() { instance = this; }

void GameoverPanelController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void GameoverPanelController::OnEnable() { UpdateDataOnPanel(); }

void GameoverPanelController::UpdateDataOnPanel() {
  if (ThemeController::instance != nullptr) Write(themeNameUI, ThemeController::instance->GetThemeName());
  WriteRow(noOfCorrectDaubtsUI, noOfCorrectDaubtsScoreUI, ScoreManager::GetDaubsData());
  WriteRow(noOfSpeedBonusUI, noOfSpeedBonusScoreUI, ScoreManager::GetSpeedyBonusData());
  WriteRow(noOfFoundBingoPatternsUI, noOfFoundBingoPatternsScoreUI, ScoreManager::GetBingosData());
  WriteRow(noOfMultipleBingosUI, noOfMultipleBingosScoreUI, ScoreManager::GetBingosBonusData(), "x");
  WriteRow(noBonusBoosterUI, bonusBoosterScoreUI, ScoreManager::GetBoostersData());
  WriteRow(noOfBlackoutUI, noOfBlackoutScoreUI, ScoreManager::GetBlackoutData());
  WriteRow(noOfPenaltiesUI, noOfPenaltiesScoreUI, ScoreManager::GetPenaltiesData());
  Write(totalScoreUI, std::to_string(ScoreManager::GetTotalScore()));
  ShowScoreGap();
}

void GameoverPanelController::ShowScoreGap() {
  const ScoreManager::ScoreBoxGap gap = ScoreManager::GetScoreBoxGap();
  auto mark = [](std::int32_t part) { return part != 0 ? "*" : ""; };
  Write(multipleBingosMarkUI, mark(gap.multipleBingos));
  Write(blackoutMarkUI, mark(gap.blackouts));
  Write(penaltiesMarkUI, mark(gap.penalties));
  Write(scoreGapUI, ScoreGapText(gap, ScoreManager::gameScore));
}

std::string GameoverPanelController::ScoreGapText(const ScoreManager::ScoreBoxGap& gap,
                                                  std::int32_t scoreInPlay) {
  if (gap.multipleBingos == 0 && gap.blackouts == 0 && gap.penalties == 0) return "";
  return fmt::format("Score in play {}, {:+} from the rows marked *", scoreInPlay, gap.Sum());
}

std::string GameoverPanelController::SubmissionText(PlatformShowResult state, const std::string& reason) {
  switch (state) {
    case PlatformShowResult::Success:
      return "Score accepted";
    case PlatformShowResult::None:
      return "Sending your score...";
    case PlatformShowResult::Failure:
      break;
  }
  if (reason == TournamentPlatform::kNoAnswerReason) return "Your score could not be sent: no answer came";
  return reason.empty() ? std::string("Score refused") : "Score refused: " + reason;
}

void GameoverPanelController::ShowSubmission() {
  const GameManager* gm = GameManager::instance;
  if (gm == nullptr) return;
  Write(submissionStatusUI, SubmissionText(gm->callback, gm->submissionReason));
}

void GameoverPanelController::Start() {
  if (GameManager::instance != nullptr) GameManager::instance->CallTheSubmitScore();
  StartRoutine(DelaySubmitScore());
}

Routine GameoverPanelController::DelaySubmitScore() {
  co_await WaitSeconds{2.2f};
  if (GameManager::instance != nullptr) GameManager::instance->EnableEventSystem();
  Sequence& sequence = GetEngine().Tweens().CreateSequence(*this);
  if (SubmitScoreBTN) sequence.AppendScale(*SubmitScoreBTN, {1, 1, 0}, 0.5f, Ease::OutBounce);
  Handle<Image> ring(SubmitScoreBTNMasking ? SubmitScoreBTNMasking->GetComponent<Image>() : nullptr);
  sequence.AppendValue(0, 1, 5, Ease::Linear, [ring](float v) {
    if (Image* image = ring.Get()) image->SetFillAmount(v);
  });
  sequence.OnComplete([this] { AnimationComplete(); });
}

void GameoverPanelController::AnimationComplete() {
  if (GameManager::instance != nullptr) GameManager::instance->ShowInterstitial();
}

}  // namespace daub
