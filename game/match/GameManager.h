// The match in the game scene: its shared state, the game mode and layout, the intro and the
// start countdown, the clock and its warnings, the end of the match, the score submission and
// the hand-over to the tournament platform. One per game scene; every match gets a new one.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Handle.h"
#include "engine/WatchedValue.h"
#include "game/match/PlatformShowResult.h"

namespace daub {

class AdsManager;
class Animator;
class CanvasScaler;
class Image;
class SceneObject;
class Text;

class GameManager : public Component {
 public:
  // Shared match state. Statics outlive the scene, which is why Awake resets them.
  static GameManager* instance;
  static int gameMode;
  static int activeBoardID;
  static bool gameIsStarted;
  // Read by sleeping components (the booster slots, the numbers grid): they wake when it changes.
  static WatchedValue<bool> gameIsFinished;
  static WatchedValue<bool> gameIsPaused;
  static bool pauseTimerOnTopBall;
  static float extraTime;
  static float totalDecisionTime;
  static float actualStartTime;

  // The warnings, by index of firedTimerPopups.
  struct TimerPopup {
    float below;
    bool playsSound;
    const char* text;
  };
  static const std::vector<TimerPopup>& TimerPopups();

  // The stored "z_game" counter runs 0, 1, 2, 3; the match that reads 3 loads an interstitial.
  // A fresh store starts at 1, so the third z game is the first with an advertisement.
  static constexpr int kZGameCycleFirst = 0;
  static constexpr int kZGameCycleStart = 1;
  static constexpr int kZGameCycleLast = 3;

  // Scene data.
  std::vector<Handle<SceneObject>> availableBingoBoards;
  std::vector<Handle<SceneObject>> availableBoardSelectionButtons;  // 0: the selection group
  int maxTime = 120;
  Handle<Text> gameTimeUI;
  Handle<SceneObject> IntroThemePanel;
  Handle<SceneObject> IntoThemeStartBtn;
  // The intro's title, mascot and START: gone early in the intro's fade, so they never show over
  // the board while the theme's picture fades out.
  Handle<Animator> introCardAnimator;
  Handle<SceneObject> countdownPanel;
  Handle<SceneObject> Three;
  Handle<SceneObject> Two;
  Handle<SceneObject> One;
  Handle<SceneObject> Go;
  std::vector<bool> firedTimerPopups = std::vector<bool>(8, false);
  // Grows whenever firedTimerPopups is written (reset or a warning fired).
  std::uint64_t TimerPopupChanges() const { return timerPopupChanges_; }
  Handle<SceneObject> gameoverPanel;
  Handle<SceneObject> BottomUI;
  Handle<CanvasScaler> canvasReference;
  Handle<SceneObject> eventSystem;

  // The clock.
  float remainingTime = 0;
  std::string remainingTimeString;
  int minutes = 0;
  int seconds = 0;

  // Found or worked out at wake.
  Handle<Animator> introThemeAnimator;
  bool isClickIntoThemeStarted = false;
  std::vector<Handle<SceneObject>> selectBoardButtons;
  std::string gameModeMatch;
  Handle<AdsManager> adController;
  bool isZGame = false;
  int zGameCounter = 1;
  bool adConditionMathced = false;

  // Score submission.
  bool isClickSubmitScoreBtn = false;
  PlatformShowResult callback = PlatformShowResult::None;
  std::string submissionReason;  // why the platform did not take the score, in its words

  // Setup and shared state.
  void ResolveGameMode();
  void StartTheGame();
  // Switch the engine's input dispatcher, for which `eventSystem` stands in the scene.
  void EnableEventSystem();
  void DisableEventSystem();
  void ClickOnBingoButton();
  void SwitchBoard(int newBoardID);
  void UpdateBoardSelectionButtonsState(int selectedBoardID);
  void CloseIntroTheme();
  void TotalNumberOfDaubs();
  void StopTimerOnTopBall();
  void ResumeTimerOnTopBall();

  // The clock.
  void StartTheCountdown();
  void UpdateGameTimer();
  void HandleTimerBasedNotifications();
  void EndTheGameImmediately();
  // True when every board of the game mode has all its playable cells daubed.
  bool EveryBoardInPlayIsFull() const;

  // The end.
  void EffectCreation();
  void DisplayGameoverPanel();
  void CallTheSubmitScore();
  void OnSuccess();
  void OnFailure(const std::string& reason);
  void ShowInterstitial();
  void ClickOnSubmitButton();
  void LoadDummy();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ResetSharedState();
  void FinishMatch();
  void ReadMatchRules();
  void ReadMatchInfo();
  void RunZGameCounter();
  void ApplyLayoutRules();
  void ShowBoardsForMode();
  void ShowClock();
  [[gnu::noinline]] void ShowFinishedClock();
  [[gnu::noinline]] void EndOnTime();  // the clock ran out
  void HandleDevelopmentKeys();
  void BuildCountdownSequence();

  Routine IntroTimerCo();
  Routine CloseIntroThemeCo();
  Routine StartTheGameCo();
  Routine EffectCreationCo();

  Connection interstitialClose_;
  Connection interstitialFailed_;
  bool inputSwitchedOff_ = false;  // this match turned the dispatcher off
  // The whole seconds the clock text was last made for: it changes once a second, not a frame.
  std::optional<int> clockTextSeconds_;
  float clockSecondFrom_ = 0;  // the times that round up to clockTextSeconds_: (from, to]
  float clockSecondTo_ = 0;
  Handle<Text> clockShownOn_;  // the clock text it was last written to
  // Within the second the clock text was made for, on the same text: nothing to write. Asked every
  // frame, so kept inline.
  bool ClockShowsThisSecond() const {
    return clockTextSeconds_ && remainingTime > clockSecondFrom_ && remainingTime <= clockSecondTo_ &&
           gameTimeUI == clockShownOn_;
  }
  // The highest warning not fired yet (worked out after each look at them; above it none fires).
  float nextWarningBelow_ = std::numeric_limits<float>::infinity();
  std::uint64_t timerPopupChanges_ = 0;
  bool startRequested_ = false;
  bool gameoverShown_ = false;
};

}  // namespace daub
