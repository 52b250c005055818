/*
 * Runs a booster from the bar to its effect. When the fill reaches 1, a kind is drawn by weight
 * from the free list, and its id, icon and slot are filled together. Using a booster applies the
 * effect first, then destroys the icon, returns the id to the free list and frees the slot. Awake
 * clears the state before Start fills the free list, so nothing can be drawn earlier. The panel
 * flags and GameManager's pause flags are shared with the panel controllers, whose time-outs come
 * back here to hide their panels.
 */
#include "game/boosters/BoosterController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ui.h"
#include "game/boosters/Booster.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "platform/tournament/MatchRandom.h"
#include "presentation/SfxPlayer.h"
#include "presentation/VfxSpawner.h"
#include "presentation/Vibration.h"

namespace daub {

BoosterController* BoosterController::instance = nullptr;
// These statics outlive the controller that set them, so a new controller's Awake has to clear
// them through ResetBoosterValues.
float BoosterController::boosterBallFillAmount = 0;
bool BoosterController::isDoubleScoreEnabled = false;
WatchedValue<bool> BoosterController::isDaubAnywhereEnabled;
WatchedValue<bool> BoosterController::isExtraBallEnabled;
WatchedValue<bool> BoosterController::isDaubNowEnabled;

namespace {

int StackLimit() { return Config::maximumBoostersToStack; }

}  // namespace

void BoosterController::Awake() {
  instance = this;
  ResetBoosterValues();
}

void BoosterController::Start() { PopulateFreeToSelectBoostersList(); }

void BoosterController::OnDestroy() {
  // Cleared only if it still points here, so destroying an old controller late does not unset a
  // newer one.
  if (instance == this) instance = nullptr;
}

void BoosterController::Update() {
  // From an empty bar with room in the stack, two presses of F give 1.1: one booster and 0.1 left
  // over.
  if (GetEngine().WasKeyPressed("F")) FillBoosterBar(0.55f);
  SleepUntilKeyOrChanged();
}

// Empties both id lists, so no kind can be drawn until PopulateFreeToSelectBoostersList runs
// again. It also drops the icon handles without destroying the icons and leaves the slots' own
// state alone.
void BoosterController::ResetBoosterValues() {
  boosterBallFillAmount = 0;
  UpdateBoosterBar(0);
  freeToSelectBoosterIDs.clear();
  readyToUseBoosterIDs.clear();
  readyToUseBoosters.clear();
  ++changes;
  SetShown(boosterActivationIcon, false);
  SetShown(fullTextIndicatorUI, false);
  SetShown(DoubleScoreUI, false);
  if (Image* bar = DoubleScoreBarUI.Get()) bar->SetFillAmount(0);
  isDoubleScoreEnabled = isDaubAnywhereEnabled = isExtraBallEnabled = isDaubNowEnabled = false;
  SetShown(daubAnywherePanel, false);
  SetShown(selectExtraBallPanel, false);
}

// Appends one id per template without clearing the list first. It must follow a reset, or an id
// would stand in the list twice and could be both free and stacked.
void BoosterController::PopulateFreeToSelectBoostersList() {
  for (int id = 0; id < static_cast<int>(availableBoosters.size()); ++id)
    freeToSelectBoosterIDs.push_back(id);
  ++changes;
}

// ---- The bar ----

void BoosterController::FillBoosterBar(float amount) {
  boosterBallFillAmount += amount;
  // A fill of 0.8 plus 0.55 gives 1.35, which spawns one booster and leaves 0.35. The spawn comes
  // before the stack check below, so the booster that completes the stack already pins the bar at
  // 1.
  if (boosterBallFillAmount >= 1) {
    SfxPlayer::Play(6);
    boosterBallFillAmount -= 1;
    SpawnRandomBooster(-1);
  }
  // A full stack keeps the bar full; the overflow is lost.
  if (static_cast<int>(readyToUseBoosters.size()) >= StackLimit()) {
    boosterBallFillAmount = 1;
    SetShown(fullTextIndicatorUI, true);
  }
  UpdateBoosterBar(boosterBallFillAmount);
}

void BoosterController::UpdateBoosterBar(float amount) {
  // Starts from the fill on screen rather than the logical fill, which callers have already
  // changed by now.
  const float from = boosterBarUI ? boosterBarUI->FillAmount() : 0.0f;
  // Overlapping animations are allowed: the one started last writes last in each frame.
  StartRoutine(AnimateBoosterBarCo(from, amount));
}

// Moves the drawn fill over about one second. A target above the start is a plain rise. Any other
// target is shown as a wrap: 0.9 to 0.1 climbs to 1, restarts from empty and climbs to 0.1. Each
// loop writes the fill before testing t, so the last write is made with t at 1 or more and the bar
// ends on its target.
Routine BoosterController::AnimateBoosterBarCo(float from, float to) {
  if (from == 0 && to == 0) co_return;
  float t = 0;
  if (to > from) {
    do {
      t += GetEngine().GetTime().deltaTime;
      SetBarFill(from + (to - from) * SmoothStep01(t));
      co_await NextFrame{};
    } while (t < 1);
    co_return;
  }
  // Passed full or emptied: up to full in half a second, then from empty up to the new fill.
  do {
    t += 2 * GetEngine().GetTime().deltaTime;
    SetBarFill(from + (1 - from) * SmoothStep01(t));
    co_await NextFrame{};
  } while (t < 1);
  t = 0;
  do {
    t += 2 * GetEngine().GetTime().deltaTime;
    SetBarFill(to * SmoothStep01(t));
    co_await NextFrame{};
  } while (t < 1);
}

// ---- The stack ----

float BoosterController::GetSpawnChanceBasedOnBoosterID(int boosterID) {
  switch (boosterID) {
    case 0:
      return Config::boosterExtraTimeChance;
    case 1:
      return Config::boosterDoubleScoreChance;
    case 2:
      return Config::boosterDaubAnywhereChance;
    case 3:
      return Config::boosterExtraBallChance;
    default:
      // A negative chance gives the id no entries in GetUniqueId's weighted list, so an unknown id
      // is never drawn.
      return -1;
  }
}

// Draws a kind and takes it off the free list at once, so the caller must either stack it or put
// it back. Returns -1, leaving the list alone, when there is nothing to draw.
int BoosterController::GetUniqueId() {
  // Each drawable id enters the list ceil(10 x chance) times, so the weights set the odds.
  std::vector<int> weighted;
  for (int id : freeToSelectBoosterIDs) {
    const float chance = GetSpawnChanceBasedOnBoosterID(id);
    // A chance of 0.25 passes the test for k = 0, 1 and 2, so the id gets three entries; a chance
    // of 0 gets none.
    for (int k = 0; static_cast<float>(k) < 10.0f * chance; ++k) weighted.push_back(id);
  }
  if (weighted.empty()) {
    Log::Info("<Color=red>No booster can be drawn: every kind is stacked or has no chance.</color>");
    return -1;
  }
  const int picked =
      weighted[static_cast<std::size_t>(MatchRandom::Range(0, static_cast<int>(weighted.size())))];
  freeToSelectBoosterIDs.erase(
      std::find(freeToSelectBoosterIDs.begin(), freeToSelectBoosterIDs.end(), picked));
  ++changes;
  return picked;
}

int BoosterController::ChooseEmptySlot() const {
  for (std::size_t i = 0; i < availableBoosterButtonList.size(); ++i) {
    const BoosterButtonController* slot = availableBoosterButtonList[i].Get();
    if (slot != nullptr && !slot->hasAlreadyBooster) return static_cast<int>(i);
  }
  return 0;
}

// Settles the free list after a draw made for a named spawn. If both ids match, the draw has
// already removed the id. Otherwise, with 1 drawn and 3 named, 1 goes back and 3 is taken out; if
// 3 is not free, the result is false and the list holds the same ids as before the draw.
bool BoosterController::TakeNamedKind(int drawnID, int namedID) {
  if (namedID == drawnID) return true;
  // The drawn id goes back either way, so no kind is lost from the free list.
  if (drawnID >= 0) freeToSelectBoosterIDs.push_back(drawnID);
  ++changes;
  auto it = std::find(freeToSelectBoosterIDs.begin(), freeToSelectBoosterIDs.end(), namedID);
  if (it == freeToSelectBoosterIDs.end()) {
    Log::Info(fmt::format("<Color=red>Booster {} is already stacked or unknown; nothing is spawned.</color>",
                          namedID));
    return false;
  }
  freeToSelectBoosterIDs.erase(it);
  return true;
}

// Stacks one booster: -1 takes the drawn kind, any other value names the kind wanted. A full stack
// returns before the draw, so in that case neither the match stream nor the free list moves.
void BoosterController::SpawnRandomBooster(int boosterID) {
  const int stacked = static_cast<int>(readyToUseBoosters.size());
  if (stacked >= StackLimit()) {
    Log::Info(fmt::format("No more booster stack is possible. Stacked boosters: {}", stacked));
    return;
  }
  // The draw is made even when the caller names the booster, so the match stream advances alike.
  const int drawn = GetUniqueId();
  int kind = boosterID == -1 ? drawn : boosterID;
  if (boosterID == static_cast<int>(Booster::boosterTypes::SelectExtraBall)) {
    const int freeCount = static_cast<int>(SelectExtraBallController::FreeNumbersOfActiveBoard().size());
    Log::Info(fmt::format("<b>totalFreeNumbersInSelectedBoard: {}</b>", freeCount));
    // A named request for id 3 turns into id 2 when the active board has fewer than 4 free
    // numbers. TakeNamedKind then looks for id 2, so the request still fails if that kind is
    // already stacked.
    if (freeCount < 4) {
      Log::Info(
          "<Color=red>ExtraBall booster can not be spawned, since there is not enough free number on the "
          "selected "
          "board.</color>");
      kind = static_cast<int>(Booster::boosterTypes::DoubAnywhere);
    }
  }
  if (boosterID != -1 && !TakeNamedKind(drawn, kind)) return;
  // An empty draw arrives here as -1 and ends the spawn with nothing to put back.
  if (kind < 0 || kind >= static_cast<int>(availableBoosters.size())) {
    Log::Info(fmt::format("<Color=red>No booster template for id {}.</color>", kind));
    if (kind >= 0) freeToSelectBoosterIDs.push_back(kind);
    ++changes;
    return;
  }
  Log::Info(fmt::format("<b>Spawning a new booster ==> {}</b>", Booster::KindName(kind)));
  Log::Info(fmt::format("<b>Selected Booster ==> {}</b>", kind));

  const int slotIndex = ChooseEmptySlot();
  BoosterButtonController* slot = static_cast<std::size_t>(slotIndex) < availableBoosterButtonList.size()
                                      ? availableBoosterButtonList[static_cast<std::size_t>(slotIndex)].Get()
                                      : nullptr;
  SceneObject* holder = nullptr;
  // The icon goes under the slot's button when it has one, otherwise under the slot itself.
  // Without a slot the holder stays null.
  if (slot != nullptr) holder = slot->buttonReference ? &slot->buttonReference->Object() : &slot->Object();
  SceneObject& copy = GetEngine().Instantiate(availableBoosters[static_cast<std::size_t>(kind)], holder);
  const Booster* booster = copy.GetComponent<Booster>();
  // The copy's own boosterType is what gets stacked; the template index stands in only when the
  // copy has no Booster component.
  const int type = booster != nullptr ? static_cast<int>(booster->boosterType) : kind;
  // The id and the icon are added as a pair because ActivateBoosterIngame erases both lists at the
  // same index.
  readyToUseBoosterIDs.push_back(type);
  ++changes;
  if (slot != nullptr) slot->Hold(type);
  readyToUseBoosters.emplace_back(&copy);
}

// Applies the effect, then removes the kind from the stack. Only the end of the match is checked
// here; the check for an open panel is made by the slot in UseThisBooster.
void BoosterController::ActivateBoosterIngame(int boosterID) {
  if (GameManager::gameIsFinished) {
    Log::Info("<b>The match is over; no booster can be used.</b>");
    return;
  }
  Log::Info(fmt::format(">>> boosterID: {}", boosterID));
  Log::Info(fmt::format(">>> Booster is activated ==> {}", Booster::KindName(boosterID)));
  Vibration::Vibrate(Vibration::smallVibrationForce);

  switch (boosterID) {
    case 0:
      GrantExtraTime();
      break;
    case 1:
      ActivateDoubleScore();
      break;
    case 2:
      ActivateBoosterDaubAnywhere();
      break;
    case 3:
      ActivateSelectExtraBall();
      break;
    default:
      break;
  }

  // The used kind leaves the stack and may be drawn again.
  for (std::size_t i = 0; i < readyToUseBoosterIDs.size();) {
    // The index moves on only when nothing is erased, since an erase shifts the next entry into
    // position i.
    if (readyToUseBoosterIDs[i] != boosterID) {
      ++i;
      continue;
    }
    // The icon may already be gone, but its id still has to return to the free list or the kind
    // could not be drawn again.
    if (SceneObject* icon = readyToUseBoosters[i].Get()) GetEngine().Destroy(*icon);
    freeToSelectBoosterIDs.push_back(readyToUseBoosterIDs[i]);
    readyToUseBoosterIDs.erase(readyToUseBoosterIDs.begin() + static_cast<std::ptrdiff_t>(i));
    readyToUseBoosters.erase(readyToUseBoosters.begin() + static_cast<std::ptrdiff_t>(i));
    ++changes;
  }
  for (const auto& handle : availableBoosterButtonList) {
    if (BoosterButtonController* slot = handle.Get(); slot != nullptr && slot->associatedID == boosterID) {
      slot->FreeUpBooster();
    }
  }
  // Using a booster empties the bar, even a partly filled one.
  if (static_cast<int>(readyToUseBoosters.size()) < StackLimit()) {
    boosterBallFillAmount = 0;
    SetShown(fullTextIndicatorUI, false);
    UpdateBoosterBar(0);
  }
}

void BoosterController::ActivateBooster(int) {}

// ---- The effects ----

void BoosterController::GrantExtraTime() {
  SfxPlayer::Play(23);
  GameManager::extraTime += static_cast<float>(Config::boosterExtraTime);
  if (VfxSpawner::instance != nullptr) {
    VfxSpawner::instance->CreateTextEffect(
        0, 0, 0, 0, "BoosterText", fmt::format("Extra Time!    +{}", Config::boosterExtraTime), false);
  }
}

void BoosterController::ActivateDoubleScore() {
  SfxPlayer::Play(30);
  // A second one while the period runs is spent without extending it.
  if (isDoubleScoreEnabled) return;
  // Set before the routine starts, so a second use during the period returns above and no second
  // timer runs.
  isDoubleScoreEnabled = true;
  SetShown(DoubleScoreUI, true);
  if (Image* bar = DoubleScoreBarUI.Get()) bar->SetFillAmount(0);
  StartRoutine(RunDoubleScoreTimerCo());
}

Routine BoosterController::RunDoubleScoreTimerCo() {
  // Frame time, not the pause flags: the period runs on while a booster panel is open.
  float t = 0;
  do {
    // t is the share of the period that has passed: with a period of 10 seconds, 4 seconds give
    // 0.4 and the bar shows 0.6.
    t += GetEngine().GetTime().deltaTime / Config::boosterDoubleScoreTime;
    if (Image* bar = DoubleScoreBarUI.Get()) bar->SetFillAmount(1 - t);
    co_await NextFrame{};
  } while (t < 1);
  isDoubleScoreEnabled = false;
  SetShown(DoubleScoreUI, false);
  if (Image* bar = DoubleScoreBarUI.Get()) bar->SetFillAmount(0);
}

void BoosterController::ActivateBoosterDaubAnywhere() {
  // Holds the ball countdowns until the panel's time-out or CloseEveryPanel clears the flag.
  GameManager::pauseTimerOnTopBall = true;
  SfxPlayer::Play(3);
  isDaubAnywhereEnabled = true;
  // The panel is shown before its timer is started, because a hidden panel's countdown does not
  // run on.
  SetShown(daubAnywherePanel, true);
  if (SceneObject* panel = daubAnywherePanel.Get()) {
    if (auto* controller = panel->GetComponent<DaubAnywhereController>()) controller->RunDaubAnywhereTimer();
  }
}

void BoosterController::ActivateSelectExtraBall() {
  GameManager::pauseTimerOnTopBall = true;
  SfxPlayer::Play(3);
  isExtraBallEnabled = true;
  // The panel fills itself (or closes at once) when it is enabled.
  SetShown(selectExtraBallPanel, true);
}

// ---- Closing the panels ----

void BoosterController::HideDaubAnywherePanel() {
  isDaubAnywhereEnabled = false;
  SetShown(daubAnywherePanel, false);
}

// Leaves pauseTimerOnTopBall as it is; when Daub Now follows, its own time-out clears the flag.
void BoosterController::HideSelectExtraBallPanel() {
  isExtraBallEnabled = false;
  SetShown(selectExtraBallPanel, false);
}

void BoosterController::HideDaubNowPanel() {
  // The seconds have to be added before DaubTime is zeroed below, or the time spent choosing would
  // be lost.
  GameManager::totalDecisionTime += DaubNowPanelController::DaubTime;
  Log::Info(fmt::format(">> totoal Decision Time {}", GameManager::totalDecisionTime));
  DaubNowPanelController::DaubTime = 0;
  isDaubNowEnabled = false;
  SetShown(daubNowPanel, false);
}

void BoosterController::CloseEveryPanel() {
  isDaubAnywhereEnabled = isExtraBallEnabled = isDaubNowEnabled = false;
  // Hiding a panel stops its countdown routine.
  SetShown(selectExtraBallPanel, false);
  SetShown(daubNowPanel, false);
  SetShown(daubAnywherePanel, false);
  // Both pauses are lifted here because a countdown that is cut short never reaches the lines that
  // end its pause.
  GameManager::gameIsPaused = false;
  GameManager::pauseTimerOnTopBall = false;
}

void BoosterController::SetBarFill(float fill) {
  if (Image* bar = boosterBarUI.Get()) bar->SetFillAmount(fill);
}

void BoosterController::SetShown(const Handle<SceneObject>& object, bool shown) {
  if (SceneObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace daub
