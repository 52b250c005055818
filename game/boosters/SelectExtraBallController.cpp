/*
 * Runs the choice of an extra ball: enabling the panel raises the pause flag, draws random
 * candidates from the active board's free numbers and starts a countdown routine. A tap and the
 * end of the countdown both lead to SelectExtraBallID, which hands the number to the Daub Now
 * panel and closes this one. The routine keeps the seconds spent in a static field, and HidePanel
 * must add them to the match's decision time before clearing it.
 */
#include "game/boosters/SelectExtraBallController.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/boards/BingoBoardController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "presentation/VoiceController.h"

namespace daub {

SelectExtraBallController* SelectExtraBallController::instance = nullptr;
float SelectExtraBallController::selectExtraBallDecisionTime = 0;

void SelectExtraBallController::Awake() { instance = this; }

void SelectExtraBallController::OnDestroy() {
  // Another controller may already have taken the slot, so it is cleared just when it still points
  // here.
  if (instance == this) instance = nullptr;
}

void SelectExtraBallController::OnEnable() {
  GameManager::gameIsPaused = true;
  UpdatePanelContents();
}

std::vector<int> SelectExtraBallController::FreeNumbersOfActiveBoard() {
  if (GameManager::instance == nullptr) return {};
  const auto& boards = GameManager::instance->availableBingoBoards;
  const int id = GameManager::activeBoardID;
  if (id < 0 || id >= static_cast<int>(boards.size())) return {};
  const SceneObject* board = boards[static_cast<std::size_t>(id)].Get();
  const BingoBoardController* controller =
      board != nullptr ? board->GetComponent<BingoBoardController>() : nullptr;
  return controller != nullptr ? controller->AllFreeNumbers() : std::vector<int>{};
}

void SelectExtraBallController::UpdatePanelContents() {
  selectExtraBallDecisionTime = 0;
  // The icons go dark first because this opening may offer fewer balls than the last; those that
  // get a number are lit again below.
  for (const auto& icon : dummyBallIcons) {
    if (icon) icon->Object().SetActive(false);
  }
  freeNumbersOfSelectedBoard = FreeNumbersOfActiveBoard();
  const int freeCount = static_cast<int>(freeNumbersOfSelectedBoard.size());
  if (freeCount < FreeNumber) {
    Log::Info(fmt::format(">>> Exception on Using ExtraBall Booster!{}", freeCount));
    FreeNumber = freeCount;
    Log::Info(fmt::format(">>> New Free Number !{}", FreeNumber));
  }
  if (FreeNumber <= 0) {
    // Nothing to offer: the booster is spent and the game goes on at once.
    HidePanel();
    // HidePanel does not lift the pause, and no Daub Now panel opens on this path to take it over,
    // hence both flags are cleared here. No seconds are credited, as the time was reset above.
    GameManager::pauseTimerOnTopBall = false;
    GameManager::gameIsPaused = false;
    Log::Info(fmt::format(">>> New Free Number is Zero !{}", FreeNumber));
    return;
  }
  boosterFreeNumbers = GetRandomItemsFromList(freeNumbersOfSelectedBoard, FreeNumber);
  ++BoosterController::changes;
  for (std::size_t i = 0; i < boosterFreeNumbers.size() && i < dummyBallIcons.size(); ++i) {
    const int number = boosterFreeNumbers[i];
    if (Image* icon = dummyBallIcons[i].Get()) {
      const auto column = static_cast<std::size_t>(GetBallIconIdFromNumber(number));
      if (column < availableNumberIcons.size()) icon->SetSprite(availableNumberIcons[column]);
      icon->Object().SetActive(true);
    }
    if (i < dummyBallLetters.size() && dummyBallLetters[i])
      dummyBallLetters[i]->SetContent(GetBallLetterFromNumber(number));
    if (i < dummyBallNumbers.size() && dummyBallNumbers[i])
      dummyBallNumbers[i]->SetContent(fmt::format("{}", number));
  }
  RunSelectExtraBallTimer();
}

std::string SelectExtraBallController::GetBallLetterFromNumber(int number) {
  if (number >= 1 && number <= 15) return "B";
  if (number >= 16 && number <= 30) return "I";
  if (number >= 31 && number <= 45) return "N";
  if (number >= 46 && number <= 60) return "G";
  if (number >= 61 && number <= 75) return "O";
  return "";
}

// Numbers outside 1 to 75 fall back to column 0, whereas GetBallLetterFromNumber gives an empty
// string; 37 yields 2 here and N there.
int SelectExtraBallController::GetBallIconIdFromNumber(int number) {
  if (number < 16) return 0;
  if (number <= 30) return 1;
  if (number <= 45) return 2;
  if (number <= 60) return 3;
  if (number <= 75) return 4;
  return 0;
}

void SelectExtraBallController::RunSelectExtraBallTimer() { StartRoutine(RunSelectExtraBallTimerCo()); }

Routine SelectExtraBallController::RunSelectExtraBallTimerCo() {
  selectExtraBallDecisionTime = 0;
  float t = 0;
  while (t < Config::boosterSelectExtraBallTimer) {
    t += GetEngine().GetTime().deltaTime;
    selectExtraBallDecisionTime = t;
    if (Text* text = timerUI.Get()) {
      // Truncation shows the whole seconds left: at t = 0.3 the 9.7 remaining reads 9, and a last
      // frame overshooting to 10.02 reads 0 instead of a negative number.
      text->SetContent(
          fmt::format("{}", static_cast<int>(std::trunc(Config::boosterSelectExtraBallTimer - t))));
    }
    co_await NextFrame{};
  }
  // Nobody chose: one of the offered balls is taken for the player.
  SelectExtraBallID(MatchRandom::Range(0, static_cast<int>(boosterFreeNumbers.size())));
}

void SelectExtraBallController::SelectExtraBallID(int extraBallID) {
  // An index outside the offer leaves panel, pause and countdown as they are.
  if (extraBallID < 0 || extraBallID >= static_cast<int>(boosterFreeNumbers.size())) {
    Log::Info(fmt::format("<Color=red>No extra ball offered at index {}.</color>", extraBallID));
    return;
  }
  const int number = boosterFreeNumbers[static_cast<std::size_t>(extraBallID)];
  Log::Info(fmt::format("Selected ExtraBall ButtonID: {}", extraBallID));
  Log::Info(fmt::format("Selected ExtraBall Actual Number: {}", number));
  // The Daub Now panel takes over the pause when it is enabled.
  if (SceneObject* panel = daubNowPanel.Get()) {
    panel->SetActive(true);
    if (auto* daubNow = panel->GetComponent<DaubNowPanelController>()) daubNow->ResolveBallData(number);
  }
  // Voices are indexed from zero, so ball 1 asks for index 0 and ball 75 for 74.
  if (VoiceController::instance != nullptr) VoiceController::instance->PlayNumberVoice(number - 1);
  HidePanel();
}

void SelectExtraBallController::HidePanel() {
  Log::Info(fmt::format("<b><color=cyan>Restored {} seconds during ExtraBall booster!</color></b>",
                        selectExtraBallDecisionTime));
  // The seconds are credited before the reset, so a second call adds zero and the time cannot
  // count twice.
  AddSelectExtraBallDecisionTimeToTotalDecisionTime(-1);
  selectExtraBallDecisionTime = 0;
  if (BoosterController::instance != nullptr) BoosterController::instance->HideSelectExtraBallPanel();
}

void SelectExtraBallController::AddSelectExtraBallDecisionTimeToTotalDecisionTime(float amount) {
  // The match clock is worked out from level time, which runs on under the pause flag; adding,
  // say, 3.2 seconds of choosing cancels what elapsed. Since -1 is the marker, this method cannot
  // take exactly one second away.
  GameManager::totalDecisionTime += amount == -1 ? selectExtraBallDecisionTime : amount;
}

}  // namespace daub
