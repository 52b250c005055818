/*
 * Runs a match scene from waking to handing the score to the platform. Awake clears the static
 * state and reads rules, mode and layout; intro, countdown and StartTheGame then follow one
 * another through timed callbacks, and Update works out the clock each frame. Time running out and
 * full boards both end in FinishMatch and DisplayGameoverPanel. The answer to a score submission
 * is kept in a field that ClickOnSubmitButton later reads to choose how to leave. Pause flag and
 * decision time are static and shared with the booster panels.
 */
#include "game/match/GameManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "ads/AdsManager.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/BoardSelectionButton.h"
#include "game/boards/BingoBoardController.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/scoring/GameoverPanelController.h"
#include "game/scoring/ScoreManager.h"
#include "platform/tournament/TournamentPlatform.h"
#include "presentation/ParticleManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/VfxSpawner.h"
#include "presentation/Vibration.h"

namespace daub {

GameManager* GameManager::instance = nullptr;
// The number of boards in play: 1, or 2 when the match rule reads 2Card.
int GameManager::gameMode = 1;
int GameManager::activeBoardID = 0;
bool GameManager::gameIsStarted = false;
WatchedValue<bool> GameManager::gameIsFinished{false};
WatchedValue<bool> GameManager::gameIsPaused{false};
bool GameManager::pauseTimerOnTopBall = false;
// Seconds added to the end of the match; UpdateGameTimer adds both this and totalDecisionTime in
// every calculation, so they must hold running totals, not amounts per frame.
float GameManager::extraTime = 0;
float GameManager::totalDecisionTime = 0;
float GameManager::actualStartTime = 0;

namespace {

// height / width rounded to two decimals, halves to even (the default rounding mode).
float RoundedAspectRatio(float width, float height) {
  // Rounding is what lets ApplyLayoutRules compare with 2.0 exactly: a 998 by 2000 screen gives
  // 2.004, which becomes 200 hundredths and so 2.0.
  const float ratio = height / width;
  return static_cast<float>(std::nearbyint(static_cast<double>(ratio) * 100.0) / 100.0);
}

}  // namespace

const std::vector<GameManager::TimerPopup>& GameManager::TimerPopups() {
  // A row's index is also its slot in firedTimerPopups, so a row added here needs a slot there;
  // the loops stop at the shorter of the two.
  static const std::vector<TimerPopup> popups{
      {60, true, "60 Seconds remaining!"}, {30, true, "30 Seconds remaining!"},
      {10, true, "10 Seconds remaining!"}, {5, false, "5 Seconds Left!"},
      {4, false, "4 Seconds Left!"},       {3, true, "3 Seconds Left!"},
      {2, true, "2 Seconds Left!"},        {1, true, "1 Second Left!"}};
  return popups;
}

// ---- wake ----

void GameManager::Awake() {
  instance = this;
  GetEngine().GetTime().targetFrameRate = 60;
  GetEngine().GetTime().timeScale = 1;
  ResetSharedState();
  // The scene's settings panel starts hidden; a haptic choice stored since the last match
  // still holds in this one.
  Vibration::ReadStoredChoice(GetEngine().Settings());
  selectBoardButtons.clear();
  for (SceneObject* o : GetEngine().FindObjectsWithTag("SelectBoardButton"))
    selectBoardButtons.emplace_back(o);
  remainingTime = static_cast<float>(maxTime);
  std::fill(firedTimerPopups.begin(), firedTimerPopups.end(), false);
  ++timerPopupChanges_;
  // Infinity makes the first running frame enter HandleTimerBasedNotifications, which then sets
  // the real threshold: with 120 seconds left nothing fires and it becomes 60.
  nextWarningBelow_ = std::numeric_limits<float>::infinity();
  if (IntroThemePanel) introThemeAnimator = IntroThemePanel->GetComponent<Animator>();
  adController = GetEngine().FindObjectOfType<AdsManager>();
  // ReadMatchInfo can only turn this on, so it has to be cleared before the call.
  isZGame = false;
  ReadMatchRules();
  ReadMatchInfo();
  if (isZGame && adController) RunZGameCounter();
  // The mode travels through the settings store: ResolveGameMode reads this key back, so writing
  // it later would lay out the boards of the previous match.
  GetEngine().Settings().SetInt("GameMode", gameModeMatch == "2Card" ? 2 : 1);
  GetEngine().Settings().Save();
  ResolveGameMode();
  if (countdownPanel) countdownPanel->SetActive(false);
}

// Statics survive a scene load. Without this reset a second match would begin already finished and
// with the extra seconds of the first.
void GameManager::ResetSharedState() {
  activeBoardID = 0;
  gameIsStarted = gameIsFinished = gameIsPaused = false;
  zGameCounter = 1;
  adConditionMathced = false;
  pauseTimerOnTopBall = false;
  actualStartTime = extraTime = totalDecisionTime = 0;
}

void GameManager::ReadMatchRules() {
  // Only the value of the last entry enumerated decides the mode.
  for (const auto& [key, value] : TournamentPlatform::Instance().GetMatchRules()) {
    Log::Info(">>> Game Mode Value - " + value);
    gameModeMatch = value;
  }
}

void GameManager::ReadMatchInfo() {
  // A match counts as non-cash only when the platform says so outright; an absent value is treated
  // like a cash match.
  const auto& cash = TournamentPlatform::Instance().GetMatchInfo().cash;
  if (cash.has_value() && !*cash) {
    isZGame = true;
    Log::Info(">> it is z game True");
  }
}

// Needs a live adController, which it uses unchecked; Awake tests that before calling.
void GameManager::RunZGameCounter() {
  SettingsStore& store = GetEngine().Settings();
  zGameCounter = store.GetInt("z_game", 1);
  if (zGameCounter < kZGameCycleFirst || zGameCounter > kZGameCycleLast) {
    // A damaged value would count on for ever and never reach the advertisement again.
    Log::Warning(fmt::format(">>> z_game {} is outside its cycle; the cycle starts again", zGameCounter));
    zGameCounter = kZGameCycleStart;
  }
  // On the last count the advertisement is loaded now, at the start of the match, and shown at the
  // hand-over, where ShowInterstitial looks at adConditionMathced. The count restarts in the same
  // step, so the next match begins a new cycle.
  if (zGameCounter == kZGameCycleLast) {
    Log::Info(">>> Time to load ads 3 matches are completed 3");
    zGameCounter = kZGameCycleFirst;
    adController->LoadInterstitialAd();
    adConditionMathced = true;
  } else {
    ++zGameCounter;
    Log::Info(fmt::format(">>> have to wait to load ads {}", zGameCounter));
  }
  // Not saved here; Awake calls Save on the store shortly after, which covers this value too.
  store.SetInt("z_game", zGameCounter);
}

void GameManager::OnEnable() {
  // The handle, not `this`: the events are static and outlive the scene.
  Handle<GameManager> self(this);
  // A closed advertisement and a failed one lead to the same hand-over, so the player is not left
  // waiting on the game-over screen. If both events arrive, the guard in ClickOnSubmitButton
  // ignores the second.
  auto handOver = [self] {
    if (GameManager* gm = self.Get()) gm->ClickOnSubmitButton();
  };
  interstitialClose_ = AdsManager::OnInterstitialClose.Subscribe(handOver);
  interstitialFailed_ = AdsManager::OnFailedInterstitial.Subscribe(handOver);
}

void GameManager::OnDisable() {
  interstitialClose_.Reset();
  interstitialFailed_.Reset();
}

void GameManager::OnDestroy() {
  // A match that ends with taps switched off must not leave the next scene deaf.
  if (inputSwitchedOff_) GetEngine().Input().SetEnabled(true);
  if (instance == this) instance = nullptr;
}

// ---- game mode and layout ----

void GameManager::ResolveGameMode() {
  gameMode = GetEngine().Settings().GetInt("GameMode", 1);
  ApplyLayoutRules();
  ShowBoardsForMode();
}

void GameManager::ApplyLayoutRules() {
  // The ratio picks one rule, then the iPad rule may override it. A 2048 by 2732 iPad rounds to
  // 1.33, so its canvas is first set to 960 by 1400 and then to 1200 by 1400; the order of the two
  // steps must stay.
  const Screen& screen = GetEngine().GetScreen();
  const float ratio = RoundedAspectRatio(static_cast<float>(screen.width), static_cast<float>(screen.height));
  if (ratio > 2.0f) {
    if (!availableBoardSelectionButtons.empty() && availableBoardSelectionButtons[0]) {
      availableBoardSelectionButtons[0]->EditRect()->localScale = {1.25f, 1.4f, 0};
    }
  } else if (ratio == 2.0f) {
    if (BottomUI) BottomUI->EditRect()->anchoredPosition = {0, -600, BottomUI->GetRect().anchoredPosition.z};
  } else if (canvasReference) {
    canvasReference->referenceResolution = {960, 1400};
  }
  if (screen.deviceModel.find("iPad") != std::string::npos) {
    if (canvasReference) canvasReference->referenceResolution = {1200, 1400};
    if (BottomUI) BottomUI->EditRect()->anchoredPosition = {0, -600, BottomUI->GetRect().anchoredPosition.z};
  }
}

void GameManager::ShowBoardsForMode() {
  // Any other stored mode leaves the boards and the selection button as the scene set them.
  if (gameMode != 1 && gameMode != 2) return;
  const bool two = gameMode == 2;
  if (!availableBingoBoards.empty() && availableBingoBoards[0]) availableBingoBoards[0]->SetActive(true);
  if (availableBingoBoards.size() > 1 && availableBingoBoards[1]) availableBingoBoards[1]->SetActive(two);
  if (!availableBoardSelectionButtons.empty() && availableBoardSelectionButtons[0]) {
    availableBoardSelectionButtons[0]->SetActive(two);
  }
}

// ---- intro and start ----

void GameManager::Start() { StartRoutine(IntroTimerCo()); }

// Left alone, the intro closes after 4.8 seconds: a 1.8 second wait and a 3 second fill of the
// start button. The fill goes through a handle because the image may vanish while the tween runs.
Routine GameManager::IntroTimerCo() {
  co_await WaitSeconds{1.8f};
  Image* fill = IntoThemeStartBtn ? IntoThemeStartBtn->GetComponent<Image>() : nullptr;
  Handle<Image> fillImage(fill);
  GetEngine()
      .Tweens()
      .TweenValue(*this, 0, 1, 3, Ease::Linear,
                  [fillImage](float v) {
                    if (Image* image = fillImage.Get()) image->SetFillAmount(v);
                  })
      .OnComplete([this] { CloseIntroTheme(); });
}

void GameManager::CloseIntroTheme() {
  // The fill's completion calls this even when the intro was closed earlier, so the flag keeps the
  // sound, the animations and the countdown from starting twice.
  if (isClickIntoThemeStarted) return;
  isClickIntoThemeStarted = true;
  SfxPlayer::Play(31);
  if (introThemeAnimator) introThemeAnimator->Play("IntroThemeOut");
  if (introCardAnimator) introCardAnimator->Play("IntroCardOut");
  StartRoutine(CloseIntroThemeCo());
}

Routine GameManager::CloseIntroThemeCo() {
  // The panel stays active for 1.5 seconds while the closing animations play; hiding it at once
  // would cut them off.
  co_await WaitSeconds{1.5f};
  if (IntroThemePanel) IntroThemePanel->SetActive(false);
  StartTheCountdown();
}

void GameManager::StartTheGame() {
  // Also guarded while the clock's 0.2 s start delay runs, so ball calling never starts twice.
  if (gameIsStarted || startRequested_) return;
  startRequested_ = true;
  // Ball calling begins at once, while the clock waits for the routine's delay. Input, switched
  // off by StartTheCountdown, comes back here.
  StartRoutine(StartTheGameCo());
  if (BingoNumberGenerator::instance != nullptr) BingoNumberGenerator::instance->StartNumberGeneration();
  EnableEventSystem();
}

Routine GameManager::StartTheGameCo() {
  co_await WaitSeconds{0.2f};
  gameIsStarted = true;
  // Taken after the delay, so intro and countdown cost no match time. UpdateGameTimer measures
  // from this value and must not run before it is set, which gameIsStarted ensures, as both change
  // without a wait between them.
  actualStartTime = GetEngine().GetTime().timeSinceLevelLoad;
  UpdateBoardSelectionButtonsState(activeBoardID);
}

void GameManager::EnableEventSystem() {
  GetEngine().Input().SetEnabled(true);
  inputSwitchedOff_ = false;
}

void GameManager::DisableEventSystem() {
  GetEngine().Input().SetEnabled(false);
  // Remembered so that OnDestroy can turn input back on if the scene goes while it is off.
  inputSwitchedOff_ = true;
}

// UpdateGameTimer does not look at this flag, so setting it alone leaves the match clock running.
void GameManager::StopTimerOnTopBall() { pauseTimerOnTopBall = true; }
void GameManager::ResumeTimerOnTopBall() { pauseTimerOnTopBall = false; }

// ---- boards ----

namespace {
BingoBoardController* BoardOf(const Handle<SceneObject>& object) {
  return object ? object->GetComponent<BingoBoardController>() : nullptr;
}
}  // namespace

void GameManager::ClickOnBingoButton() {
  if (gameIsFinished) return;
  if (activeBoardID < 0 || activeBoardID >= static_cast<int>(availableBingoBoards.size())) return;
  if (BingoBoardController* board = BoardOf(availableBingoBoards[static_cast<std::size_t>(activeBoardID)])) {
    // True is passed for the player's own press; SwitchBoard makes the same check with false.
    board->CheckBingoCondition(true);
  }
}

void GameManager::SwitchBoard(int newBoardID) {
  activeBoardID = newBoardID;
  UpdateBoardSelectionButtonsState(newBoardID);
  if (newBoardID >= 0 && newBoardID < static_cast<int>(availableBingoBoards.size())) {
    if (BingoBoardController* board = BoardOf(availableBingoBoards[static_cast<std::size_t>(newBoardID)])) {
      board->CheckBingoCondition(false);
    }
  }
  for (std::size_t i = 0; i < availableBingoBoards.size(); ++i) {
    const Handle<SceneObject>& object = availableBingoBoards[i];
    if (!object || !object->ActiveSelf()) continue;
    if (BingoBoardController* board = BoardOf(object)) {
      // Boards sit 1000 units apart and slide so that the active one lands at 0: with board 1
      // active, board 0 goes to -1000 and board 1 to 0.
      board->MoveTo(1000.0f * static_cast<float>(i) - 1000.0f * static_cast<float>(activeBoardID), -35);
    }
  }
}

void GameManager::UpdateBoardSelectionButtonsState(int selectedBoardID) {
  for (const Handle<SceneObject>& object : selectBoardButtons) {
    if (!object) continue;
    Log::Info("<b>" + object->Name() + "</b>");
    auto* selection = object->GetComponent<BoardSelectionButton>();
    auto* button = object->GetComponent<Button>();
    if (selection != nullptr && button != nullptr) {
      // The button of the board in view is disabled and the others enabled, so a board cannot be
      // chosen again while it is showing.
      button->SetInteractable(selection->buttonID != selectedBoardID);  // its tint follows
    }
  }
}

void GameManager::TotalNumberOfDaubs() {
  const int daubs = static_cast<int>(ScoreManager::GetDaubsData().first);
  Log::Info(fmt::format(">>> Correct Number of Daubs {}", daubs));
  // The boards, not the ledger, say whether they are full: a daub that came after its ball's
  // countdown scores nothing yet still fills its cell.
  if (EveryBoardInPlayIsFull()) EffectCreation();
}

bool GameManager::EveryBoardInPlayIsFull() const {
  const std::size_t inPlay = gameMode == 2 ? 2 : 1;
  if (availableBingoBoards.size() < inPlay) return false;
  for (std::size_t i = 0; i < inPlay; ++i) {
    const BingoBoardController* board = BoardOf(availableBingoBoards[i]);
    // A missing board counts as not full, so it can hold back the early end but never cause it.
    if (board == nullptr || !board->IsFull()) return false;
  }
  return true;
}

// ---- the per-frame work ----

void GameManager::Update() {
  UpdateGameTimer();
  // Nearly every frame has no keys, and then no development key to answer.
  if (GetEngine().AnyKeyThisFrame()) [[unlikely]]
    HandleDevelopmentKeys();
}

void GameManager::HandleDevelopmentKeys() {
  Engine& engine = GetEngine();
  if (engine.WasKeyPressed("R")) engine.LoadScene(engine.ActiveSceneName());
  if (engine.WasKeyPressed("S")) StartTheGame();
  if (engine.WasKeyPressed("E")) EndTheGameImmediately();
}

// ---- the clock ----

void GameManager::StartTheCountdown() {
  // Taps stay off through the countdown until StartTheGame turns them on again.
  DisableEventSystem();
  Log::Info("Vop Countdown Numbet SFX Hire");
  if (countdownPanel) countdownPanel->SetActive(true);
  BuildCountdownSequence();
  SfxPlayer::Play(32);
}

void GameManager::BuildCountdownSequence() {
  Sequence& sequence = GetEngine().Tweens().CreateSequence(*this);
  for (const Handle<SceneObject>& step : {Three, Two, One, Go}) {
    if (!step) continue;
    sequence.AppendScale(*step, {1, 1, 0}, 0.4f, Ease::InOutElastic);
    if (Text* text = step->GetComponent<Text>()) sequence.AppendTextAlpha(*text, 0, 0.2f, Ease::InCirc);
  }
  sequence.OnComplete([this] { StartTheGame(); });
}

void GameManager::UpdateGameTimer() {
  if (!gameIsStarted || gameIsPaused) return;
  if (gameIsFinished) [[unlikely]] {
    ShowFinishedClock();
    return;
  }
  const float now = GetEngine().GetTime().timeSinceLevelLoad;
  // Worked out afresh from level time rather than counted down, so uneven frames cause no drift.
  // Started at 9 with a maxTime of 120, 10 extra and 3 decision seconds, at level time 70 it gives
  // 9 + 120 + 10 + 3 - 70 = 72. Time spent paused must come back through totalDecisionTime, or the
  // clock would jump when play resumes.
  remainingTime = ((actualStartTime + static_cast<float>(maxTime)) + extraTime) + totalDecisionTime - now;
  // The rare work (a warning, the end) is out of line, so a frame of the running clock is a few
  // compares.
  if (remainingTime < nextWarningBelow_) [[unlikely]]
    HandleTimerBasedNotifications();
  if (remainingTime <= 0) [[unlikely]] {
    // FinishMatch sets gameIsFinished in this call, so later frames take the branch above and the
    // end is not triggered again.
    EndOnTime();
    return;
  }
  if (!ClockShowsThisSecond()) ShowClock();
}

void GameManager::ShowFinishedClock() {
  if (gameTimeUI) gameTimeUI->SetContent("00:00");
}

void GameManager::EndOnTime() {
  SfxPlayer::Play(29);
  FinishMatch();
  Invoke("DisplayGameoverPanel", 1.5f, [this] { DisplayGameoverPanel(); });
}

namespace {
// The clock's "{:02}:{:02}", written without a format string: the text changes once a second.
void WriteClockText(std::string& out, int minutes, int seconds) {
  // The digit arithmetic below holds for two digits only; anything else goes through fmt. 75
  // seconds arrive as 1 and 15 and become 01:15.
  if (minutes < 0 || minutes > 99 || seconds < 0 || seconds > 99) {
    out = fmt::format("{:02}:{:02}", minutes, seconds);
    return;
  }
  const char text[] = {static_cast<char>('0' + minutes / 10), static_cast<char>('0' + minutes % 10), ':',
                       static_cast<char>('0' + seconds / 10), static_cast<char>('0' + seconds % 10)};
  out.assign(text, sizeof text);
}
}  // namespace

void GameManager::ShowClock() {
  // Every time in (c - 1, c] rounds up to c: within that second there is nothing to work out.
  const bool sameSecond =
      clockTextSeconds_ && remainingTime > clockSecondFrom_ && remainingTime <= clockSecondTo_;
  if (!sameSecond) {
    // Rounding up means 59.2 seconds shows 01:00, and that text stands for times in (59, 60]. A
    // running clock above zero thus shows at least 00:01; 00:00 comes from ShowFinishedClock.
    const int c = static_cast<int>(std::ceil(remainingTime));
    clockSecondFrom_ = static_cast<float>(c - 1);
    clockSecondTo_ = static_cast<float>(c);
    if (clockTextSeconds_ != c) {
      clockTextSeconds_ = c;
      minutes = c / 60;
      seconds = c % 60;
      WriteClockText(remainingTimeString, minutes, seconds);
    }
  }
  clockShownOn_ = gameTimeUI;
  // The text itself is compared, so a clock object that was swapped or altered gets the right
  // content even when the second has not changed.
  if (Text* clock = gameTimeUI.Get(); clock != nullptr && clock->Content() != remainingTimeString)
    clock->SetContent(remainingTimeString);
}

void GameManager::HandleTimerBasedNotifications() {
  // Above the highest warning not yet fired nothing can fire.
  if (!(remainingTime < nextWarningBelow_)) return;
  const auto& popups = TimerPopups();
  for (std::size_t i = 0; i < popups.size() && i < firedTimerPopups.size(); ++i) {
    // One long frame can fire several rows: a fall from 61 to 29 triggers both 60 and 30. A fired
    // row stays fired, so extra time that lifts the clock back to 65 does not announce 60 again.
    if (!(remainingTime < popups[i].below) || firedTimerPopups[i]) continue;
    if (popups[i].playsSound) SfxPlayer::Play(13);
    firedTimerPopups[i] = true;
    ++timerPopupChanges_;
    if (VfxSpawner::instance != nullptr) {
      VfxSpawner::instance->CreateTextEffect(0, 0, 0, 0, "TimerNotification", popups[i].text, true);
    }
    Vibration::Vibrate(Vibration::smallVibrationForce);
  }
  // The threshold becomes the highest warning still to come, for example 30 once 60 has fired.
  // When none is left it stays at minus infinity, and no time compares below that.
  nextWarningBelow_ = -std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < popups.size() && i < firedTimerPopups.size(); ++i) {
    if (!firedTimerPopups[i]) nextWarningBelow_ = std::max(nextWarningBelow_, popups[i].below);
  }
}

void GameManager::EndTheGameImmediately() {
  FinishMatch();
  Invoke("DisplayGameoverPanel", 0.5f, [this] { DisplayGameoverPanel(); });
}

// ---- the end ----

void GameManager::FinishMatch() {
  // The score is the ledger at this moment: nothing tapped from now on may change it. Taps stay
  // off until the game-over panel brings its submit button, and open booster panels close. A
  // second end (the early end's last step after the clock ran out) must not switch taps off again.
  if (gameIsFinished) return;
  gameIsFinished = true;
  DisableEventSystem();
  if (BoosterController::instance != nullptr) BoosterController::instance->CloseEveryPanel();
}

void GameManager::EffectCreation() { StartRoutine(EffectCreationCo()); }

// Plays 2.12 seconds of celebration with taps off before ending the match. The clock keeps running
// meanwhile and may end the match first; the guards in FinishMatch and DisplayGameoverPanel make
// the later call harmless.
Routine GameManager::EffectCreationCo() {
  DisableEventSystem();
  Log::Info(">> User have completed games ");
  co_await WaitSeconds{0.12f};
  SfxPlayer::Taunt(11);
  if (ParticleManager::instance != nullptr) ParticleManager::instance->CreateParticle(5, 0, 0, 0);
  co_await WaitSeconds{1};
  SfxPlayer::Play(33);
  if (ParticleManager::instance != nullptr) ParticleManager::instance->CreateParticle(6, 0, 1.8f, 0);
  co_await WaitSeconds{1};
  EndTheGameImmediately();
}

void GameManager::DisplayGameoverPanel() {
  // The clock and the early end may both ask for the panel; it opens (and sounds) once.
  if (gameoverShown_) return;
  gameoverShown_ = true;
  if (gameoverPanel) gameoverPanel->SetActive(true);
  SfxPlayer::Play(12);
}

void GameManager::CallTheSubmitScore() {
  const int score = ScoreManager::GetTotalScore();
  Log::Info(fmt::format("The Submit Score is {}", score));
  if (auto* panel = GameoverPanelController::instance) panel->ShowSubmission();
  // The answer may come after this scene is gone: the callbacks hold a handle, not `this`.
  Handle<GameManager> self(this);
  // The score is read once above, so the logged and the submitted value are the same.
  TournamentPlatform::Instance().SubmitScore(
      score,
      [self] {
        if (GameManager* gm = self.Get()) gm->OnSuccess();
      },
      [self](const std::string& reason) {
        if (GameManager* gm = self.Get()) gm->OnFailure(reason);
      });
}

void GameManager::OnSuccess() {
  Log::Info("Vop_Success");
  // The result is stored before the panel is told, so ShowSubmission already finds the new state;
  // OnFailure keeps the same order for its reason.
  callback = PlatformShowResult::Success;
  if (auto* panel = GameoverPanelController::instance) panel->ShowSubmission();
  const bool ended = TournamentPlatform::Instance().EndReplay();
  Log::Info(std::string("Vop_EndReplay: ") + (ended ? "True" : "False"));
}

void GameManager::OnFailure(const std::string& reason) {
  Log::Warning("Vop_Fail: " + reason);
  callback = PlatformShowResult::Failure;
  submissionReason = reason;
  if (auto* panel = GameoverPanelController::instance) panel->ShowSubmission();
}

void GameManager::ShowInterstitial() {
  if (isZGame && adController && adConditionMathced) {
    Log::Info(">> it is non cash game we will try to show ads");
    // The hand-over now waits for the close or failure event subscribed in OnEnable; calling
    // ClickOnSubmitButton here as well would leave the scene under the advertisement.
    adController->ShowInterstitialAd();
    return;
  }
  Log::Info(isZGame ? ">> ad conditions are not met, handing over" : ">> it is cash game, handing over");
  ClickOnSubmitButton();
}

void GameManager::ClickOnSubmitButton() {
  // The hand-over is reached from ShowInterstitial and from both advertisement events, and it must
  // happen once.
  if (isClickSubmitScoreBtn) return;
  isClickSubmitScoreBtn = true;
  SfxPlayer::Play(0);
  Log::Info(std::string(">> Submission state: ") + PlatformShowResultName(callback));
  TournamentPlatform& platform = TournamentPlatform::Instance();
  // No answer yet is handled like a failure: the platform is given the current total along with
  // the request to show results. After a success the score is already in, so control simply
  // returns.
  if (callback != PlatformShowResult::Success) {
    platform.DisplayTournamentResultsWithScore(ScoreManager::GetTotalScore());
  } else {
    platform.ReturnToPlatform();
  }
  // Cleared only after the branch above has read it. The scene change follows 0.15 seconds later,
  // once the platform call has been made.
  callback = PlatformShowResult::None;
  Invoke("LoadDummy", 0.15f, [this] { LoadDummy(); });
}

void GameManager::LoadDummy() {
  Log::Info(">> Loading Dummy Scene to cleanup");
  GetEngine().LoadScene("Dummy");
}

}  // namespace daub
