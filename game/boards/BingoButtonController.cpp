/*
 * Turns taps on one card cell into daubs, penalties and board updates. OnClick first turns away
 * taps after the match, then hands over to an active booster, then refuses taps while the clock is
 * held, and only then compares the cell's number with the called ones. A correct tap on any of
 * these paths changes the cell's look, records its grade with ScoreManager and ends in AfterDaub,
 * which passes the daub to the board. The cell finds its board through the ancestor stored by
 * Init, so Init must run before anything that reports a change.
 */
#include "game/boards/BingoButtonController.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include <fmt/format.h>

#include "engine/Animator.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "presentation/ParticleManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/VfxSpawner.h"
#include "presentation/Vibration.h"

namespace daub {
namespace {

// Praise uses template 0 and is forced; the two wrong-number messages use template 1 and are not.
void ShowText(int templateIndex, const char* name, const std::string& text, bool forced) {
  if (VfxSpawner::instance != nullptr)
    VfxSpawner::instance->CreateTextEffect(templateIndex, 0, 0, 0, name, text, forced);
}

// A late daub fills nothing and leaves the bar alone.
void FillBoosterBar(DaubGrade grade) {
  if (grade == DaubGrade::Late || BoosterController::instance == nullptr) return;
  BoosterController::instance->FillBoosterBar(BoosterFillFor(grade));
}

// Cosmetic draws use the engine's stream, never the match's.
Pcg32& CosmeticRandom() { return Engine::Current().Random(); }

}  // namespace

void BingoButtonController::Awake() { Init(); }

void BingoButtonController::Init() {
  SceneObject& self = Object();
  buttonChildNumber = self.ChildCount() > 0 ? self.Child(0) : nullptr;
  buttonChildImage = self.ChildCount() > 1 ? self.Child(1) : nullptr;
  buttonImage = self.GetComponent<Image>();
  button = self.GetComponent<Button>();
  animator = self.GetComponent<Animator>();
  SceneObject* up = self.Parent();
  // Starts at the parent and climbs twice more, which makes three levels. If the hierarchy is
  // shorter, the result is null, Board() returns null and the board does not gather this cell.
  for (int level = 1; level < 3 && up != nullptr; ++level) up = up->Parent();
  mainBingoBoardParent = up;
  // Among the names Button_0 to Button_24 only the centre contains "12". Other cells need no
  // further setup and leave here.
  if (self.Name().find("12") == std::string::npos) return;
  // A free centre shows its mark and the daubed colour from the start and takes no taps. It
  // therefore never joins the board's daub list, which is why the checker credits it separately.
  const bool free = !Config::isMiddleButtonPlayable;
  if (buttonChildImage) {
    buttonChildImage->SetActive(free);
    if (auto* mark = buttonChildImage->GetComponent<Image>()) mark->SetEnabled(free);
  }
  if (buttonImage) buttonImage->SetColor(free ? Config::buttonCorrectColor : Config::buttonNormalColor);
  if (button) button->SetInteractable(!free);
  NoteBoardChange();
}

// The number has to go through here: setting numberValue alone would leave the old text on screen
// and the board's change counter still.
void BingoButtonController::SetNumber(int number) {
  numberValue = number;
  UpdateButtonData();
  NoteBoardChange();
}

void BingoButtonController::NoteBoardChange() const {
  if (BingoBoardController* board = Board()) board->NoteChange();
}

void BingoButtonController::UpdateButtonData() {
  if (!buttonChildNumber) return;
  if (auto* text = buttonChildNumber->GetComponent<Text>()) text->SetContent(std::to_string(numberValue));
}

// Looked up on each call, and null when the ancestor is gone or carries no board, so callers test
// the result.
BingoBoardController* BingoButtonController::Board() const {
  return mainBingoBoardParent ? mainBingoBoardParent->GetComponent<BingoBoardController>() : nullptr;
}

int BingoButtonController::CellIndex() const {
  const std::string& name = Object().Name();
  const auto underscore = name.rfind('_');
  // An underscore at the very end leaves no digits to read, so that name has no index either.
  if (underscore == std::string::npos || underscore + 1 >= name.size()) return -1;
  const std::string digits = name.substr(underscore + 1);
  // Every character after the last underscore must be a digit: "Button_7x" gives -1 and not 7.
  // There is no upper limit here; "Button_30" gives 30.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
  return std::atoi(digits.c_str());
}

// ---- looks ----

void BingoButtonController::ShowDaubed() {
  if (buttonImage) buttonImage->SetColor(Config::buttonCorrectColor);
  // AfterDaub appends the cell without looking for it in the list, so a daubed cell must stop
  // being tappable.
  if (button) button->SetInteractable(false);
  NoteBoardChange();
}

void BingoButtonController::ShowDaubMark() {
  if (!buttonChildImage) return;
  if (auto* mark = buttonChildImage->GetComponent<Image>()) mark->SetEnabled(true);
}

void BingoButtonController::AnimateButtonColor() {
  if (animator) animator->Play("ButtonWrongClickColorAnim");
}

// Called once for each completed pattern the cell is in, so a corner can come here several times;
// each call sets the same final look, and repeating it changes nothing.
void BingoButtonController::MarkButtonAsBingoPattern() {
  if (buttonImage) buttonImage->SetColor(Config::buttonNormalColor);
  if (button) {
    button->SetEnabled(false);
    button->SetInteractable(true);
  }
  NoteBoardChange();
  if (buttonChildImage) {
    if (auto* mark = buttonChildImage->GetComponent<Image>()) mark->SetEnabled(false);
    buttonChildImage->SetActive(false);
  }
  if (buttonChildNumber) buttonChildNumber->SetActive(false);
  // The sprite's name is kept by the HUD; without a HUD the cell loses its number and mark but
  // keeps its old sprite.
  if (buttonImage && UIController::instance != nullptr) {
    buttonImage->SetSprite(UIController::instance->bingoButtonFoundPatternSprite);
  }
}

// Locks the cell for half a second after a wrong tap. The button is tested again after the wait
// because it may have gone in the meantime, and both switches are reported as board changes.
Routine BingoButtonController::MakeButtonUnclickableCo() {
  if (button) button->SetEnabled(false);
  NoteBoardChange();
  co_await WaitSeconds{0.5f};
  if (button) button->SetEnabled(true);
  NoteBoardChange();
}

// ---- taps ----

void BingoButtonController::OnClick() {
  Log::Info("<b>Clicked on: " + Object().Name() + "</b>");
  // The score is the ledger at the end of the match.
  if (GameManager::gameIsFinished) {
    Log::Info("<b>The match is over; the daub does not count.</b>");
    return;
  }
  Vibration::Vibrate(Vibration::smallVibrationForce);
  // The boosters come before the pause test because their panels hold the clock while the player
  // chooses; the other way round, their taps would be refused. If both are enabled, Daub Anywhere
  // wins.
  if (BoosterController::isDaubAnywhereEnabled) {
    ProcessDaubAnywhereClick();
    return;
  }
  if (BoosterController::isDaubNowEnabled) {
    ProcessDaubNowClick();
    return;
  }
  // Held seconds are given back to the clock; they are not for playing the board.
  if (GameManager::gameIsPaused) {
    Log::Info("<b>The clock is held by a booster panel; the daub does not count.</b>");
    return;
  }
  const auto& called = BingoNumberGenerator::spawnedNumbers;
  if (called.empty()) return;
  const int newest = called.back();
  Log::Info(
      fmt::format("<b>ClickedButtonNumber: {} & LastGeneratedButtonNumber: {}</b>", numberValue, newest));
  // With 7, 33 and 61 called in that order, a tap on 61 is graded by the ball's remaining time, 33
  // is a normal daub and 12 is a wrong pick.
  if (numberValue == newest) {
    JudgeNewestBall();
  } else if (std::find(called.begin(), called.end(), numberValue) != called.end()) {
    DaubNormal();
  } else {
    WrongPick();
    // Leaves before AfterDaub, so a wrongly tapped cell is not listed as daubed and its number
    // stays free.
    return;
  }
  AfterDaub();
}

void BingoButtonController::JudgeNewestBall() {
  Log::Info("<color=green>Correct Pick!</color>");
  ShowDaubed();
  if (ParticleManager::instance != nullptr) {
    const Vec3 at = ParticleManager::PositionOf(Object());  // the cell's place on the HUD
    ParticleManager::instance->CreateParticle(0, at.x, at.y, at.z - 5);
  }
  // A ball that is gone has no time left.
  const TopBallController* ball = BingoNumberGenerator::NewestBall();
  // A fraction and not a percentage, despite the name: 0.8 is logged as 80%.
  const float tp = ball != nullptr ? ball->remainingTimePercent : 0.0f;
  Log::Info(fmt::format("remainingTimePercent: {}%", tp * 100));
  const DaubGrade grade = GradeTimedDaub(tp);
  // Only Perfect and Fast have a sound and a headline here; other grades go straight to the record
  // and the booster bar.
  if (grade == DaubGrade::Perfect) {
    Log::Info("Perfect daub!");
    SfxPlayer::Play(15);
    SfxPlayer::Taunt(CosmeticRandom().Range(5, 9));
    ShowText(0, "TopTextEffect", "Perfect!", true);
  } else if (grade == DaubGrade::Fast) {
    Log::Info("Fast daub!");
    SfxPlayer::Play(15);
    if (CosmeticRandom().NextFloat() > 0.9f) SfxPlayer::Taunt(CosmeticRandom().Range(2, 5));
    ShowText(0, "TopTextEffect", "Fast!", true);
  }
  ScoreManager::RecordDaub(grade, tp);
  FillBoosterBar(grade);
}

// For a number called before the newest one. Its ball no longer matters, so the grade is fixed and
// no remaining time is passed on.
void BingoButtonController::DaubNormal() {
  Log::Info("<color=yellow>Slow, but correct pick!</color>");
  SfxPlayer::Play(14);
  if (CosmeticRandom().NextFloat() > 0.95f) SfxPlayer::Taunt(3);
  ShowDaubed();
  ShowText(0, "TopTextEffect", "Nice", true);
  FillBoosterBar(DaubGrade::Normal);
  ScoreManager::RecordDaub(DaubGrade::Normal);
}

// The message only displays Config::penaltyScore; the deduction itself is left to
// RecordDaubPenalty.
void BingoButtonController::WrongPick() {
  Log::Info("<color=red>wrong pick!</color>");
  SfxPlayer::Play(28);
  StartRoutine(MakeButtonUnclickableCo());
  AnimateButtonColor();
  ShowText(1, "PenaltyTextEffect", fmt::format("Oops!    {}", Config::penaltyScore), false);
  ScoreManager::RecordDaubPenalty();
  Vibration::Vibrate(Vibration::HighVibrationForce);
}

void BingoButtonController::AfterDaub() {
  BingoBoardController* board = Board();
  if (board == nullptr) return;
  // Must come before the check, or the bingo button would light one daub late when this cell
  // completes a pattern.
  board->AddButtonToCorrectButtonsArray(Object());
  // False means look only: a completed pattern is scored when the player calls it, not when it is
  // daubed.
  board->CheckBingoCondition(false);
  board->RemoveButtonNumberFromColumnList(numberValue);
}

// ---- booster taps ----

void BingoButtonController::ProcessDaubAnywhereClick() {
  // The cell's number is not compared with anything: whichever cell the player taps counts as a
  // normal daub, and no remaining time enters the grade.
  Log::Info("<color=green>Daub Anywhere booster used on button: " + Object().Name() + "</color>");
  GameManager::pauseTimerOnTopBall = false;
  SfxPlayer::Play(1);
  ShowDaubed();
  ShowDaubMark();
  ShowText(0, "TopTextEffect", "Good Choice!", true);
  ScoreManager::RecordDaub(DaubGrade::Normal);
  if (DaubAnywhereController::instance != nullptr) {
    DaubAnywhereController::instance->AddDaubAnywhereDecisionTimeToTotalDecisionTime(-1);
  }
  AfterDaub();
  if (BoosterController::instance != nullptr) BoosterController::instance->HideDaubAnywherePanel();
}

void BingoButtonController::ProcessDaubNowClick() {
  Log::Info("<color=green>DaubNow Booster used on button: " + Object().Name() + "</color>");
  GameManager::pauseTimerOnTopBall = false;
  // Compared with the ball on the booster's panel, not with the newest called ball as in an
  // ordinary tap.
  if (numberValue == DaubNowPanelController::ballNumber) {
    SfxPlayer::Play(2);
    // Without a panel the time left counts as 0, as for a vanished ball in JudgeNewestBall.
    const float tp = DaubNowPanelController::instance != nullptr
                         ? DaubNowPanelController::instance->remainingTimePercent
                         : 0;
    Log::Info(fmt::format("remainingTimeOnDaubNowBall: {}", tp));
    const DaubGrade grade = GradeTimedDaub(tp);
    if (grade == DaubGrade::Perfect) Log::Info("=====> PerfectDaub on DaubNow Panel");
    if (grade == DaubGrade::Fast) Log::Info("=====> FastDaub on DaubNow Panel");
    FillBoosterBar(grade);
    ScoreManager::RecordDaub(grade, tp);
    ShowDaubed();
    ShowDaubMark();
    ShowText(0, "TopTextEffect", "Well Played!", true);
    AfterDaub();
  } else {
    // Unlike WrongPick, this records no penalty: the cell is locked for half a second and the
    // player loses the booster's tap.
    Log::Info("<color=red>wrong pick [DaubNow Booster]!</color>");
    SfxPlayer::Play(28);
    StartRoutine(MakeButtonUnclickableCo());
    AnimateButtonColor();
    ShowText(1, "PenaltyTextEffect", "Oh No! Wrong number!", false);
    Vibration::Vibrate(Vibration::HighVibrationForce);
  }
  // Reached after a right and a wrong tap alike, so one tap ends the panel.
  if (BoosterController::instance != nullptr) BoosterController::instance->HideDaubNowPanel();
}

}  // namespace daub
