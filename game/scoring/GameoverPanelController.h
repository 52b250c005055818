// The game-over panel: the score breakdown, the submission on its first frame, and the submit
// button whose ring fills before the hand-over.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "game/match/PlatformShowResult.h"
#include "game/scoring/ScoreManager.h"

namespace daub {

class SceneObject;
class Text;

class GameoverPanelController : public Component {
 public:
  static GameoverPanelController* instance;

  Handle<Text> themeNameUI;
  Handle<Text> noOfCorrectDaubtsUI;
  Handle<Text> noOfCorrectDaubtsScoreUI;
  Handle<Text> noOfSpeedBonusUI;
  Handle<Text> noOfSpeedBonusScoreUI;
  Handle<Text> noOfFoundBingoPatternsUI;
  Handle<Text> noOfFoundBingoPatternsScoreUI;
  Handle<Text> noOfMultipleBingosUI;
  Handle<Text> noOfMultipleBingosScoreUI;
  Handle<Text> noBonusBoosterUI;
  Handle<Text> bonusBoosterScoreUI;
  Handle<Text> noOfPenaltiesUI;
  Handle<Text> noOfPenaltiesScoreUI;
  Handle<Text> noOfBlackoutUI;
  Handle<Text> noOfBlackoutScoreUI;
  Handle<Text> totalScoreUI;
  // The score box showed less (or more) than the total: the rows that make the difference wear a
  // mark, and a line under them says what the box showed and what they add.
  Handle<Text> multipleBingosMarkUI;
  Handle<Text> blackoutMarkUI;
  Handle<Text> penaltiesMarkUI;
  Handle<Text> scoreGapUI;
  Handle<Text> submissionStatusUI;  // how the score's submission went, in words
  Handle<SceneObject> SubmitScoreBTN;
  Handle<SceneObject> SubmitScoreBTNMasking;

  void UpdateDataOnPanel();
  void ShowScoreGap();
  // Says whether the score is on its way, accepted, refused, or could not be sent.
  void ShowSubmission();
  static std::string SubmissionText(PlatformShowResult state, const std::string& reason);
  // "" when the score box ended on the total.
  static std::string ScoreGapText(const ScoreManager::ScoreBoxGap& gap, std::int32_t scoreInPlay);
  Routine DelaySubmitScore();
  void AnimationComplete();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
};

}  // namespace daub
