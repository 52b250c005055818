#include "drive/BoosterDriveSupport.h"

#include "drive/DriveJson.h"
#include "drive/DriveRegistry.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "replay/GameStateJson.h"

namespace daub {
namespace {

bool Shown(const Handle<SceneObject>& object) { return object && object->ActiveInHierarchy(); }

nlohmann::json TextOf(const Handle<Text>& text) {
  return text ? nlohmann::json(text->Content()) : nlohmann::json();
}

nlohmann::json FillOf(const Handle<Image>& image) {
  return image ? DriveJson::Number(image->FillAmount()) : nlohmann::json();
}

template <class T>
T* PanelComponent(const Handle<SceneObject>& panel) {
  return panel ? panel->GetComponent<T>() : nullptr;
}

nlohmann::json Slots(const BoosterController& boosters) {
  nlohmann::json slots = nlohmann::json::array();
  for (const auto& handle : boosters.availableBoosterButtonList) {
    const BoosterButtonController* slot = handle.Get();
    if (slot == nullptr) continue;
    slots.push_back({{"hasAlreadyBooster", slot->hasAlreadyBooster.Get()},
                     {"associatedID", slot->associatedID.Get()},
                     {"dimmed", slot->LooksDimmed()}});
  }
  return slots;
}

nlohmann::json DaubNow(const BoosterController& boosters) {
  const auto* panel = PanelComponent<DaubNowPanelController>(boosters.daubNowPanel);
  return {{"shown", Shown(boosters.daubNowPanel)},
          {"ballNumber", DaubNowPanelController::ballNumber},
          {"remainingTimePercent",
           panel != nullptr ? DriveJson::Number(panel->remainingTimePercent) : nlohmann::json()},
          {"DaubTime", DriveJson::Number(DaubNowPanelController::DaubTime)},
          {"circleFill", panel != nullptr ? FillOf(panel->daubNowBallTimerCircleUI) : nlohmann::json()}};
}

nlohmann::json SelectExtraBall(const BoosterController& boosters) {
  const auto* panel = PanelComponent<SelectExtraBallController>(boosters.selectExtraBallPanel);
  const bool shown = Shown(boosters.selectExtraBallPanel);
  nlohmann::json candidates = nlohmann::json::array();
  if (shown && panel != nullptr) {
    for (int n : panel->boosterFreeNumbers) candidates.push_back(n);
  }
  return {{"shown", shown},
          {"candidates", candidates},
          {"FreeNumber", panel != nullptr ? nlohmann::json(panel->FreeNumber) : nlohmann::json()},
          {"timerText", panel != nullptr ? TextOf(panel->timerUI) : nlohmann::json()},
          {"selectExtraBallDecisionTime",
           DriveJson::Number(SelectExtraBallController::selectExtraBallDecisionTime)}};
}

nlohmann::json DaubAnywhere(const BoosterController& boosters) {
  const auto* panel = PanelComponent<DaubAnywhereController>(boosters.daubAnywherePanel);
  return {{"shown", Shown(boosters.daubAnywherePanel)},
          {"timerText", panel != nullptr ? TextOf(panel->timerUI) : nlohmann::json()},
          {"daubAnywhereDecisionTime", DriveJson::Number(DaubAnywhereController::daubAnywhereDecisionTime)}};
}

nlohmann::json BoostersSection(Engine&) {
  const BoosterController* boosters = BoosterController::instance;
  if (boosters == nullptr) return nullptr;
  nlohmann::json state = GameStateJson(DriveJson::Number).Boosters();
  state["barFill"] = FillOf(boosters->boosterBarUI);
  state["slots"] = Slots(*boosters);
  state["doubleScoreBarFill"] = FillOf(boosters->DoubleScoreBarUI);
  state["daubNow"] = DaubNow(*boosters);
  state["selectExtraBall"] = SelectExtraBall(*boosters);
  state["daubAnywhere"] = DaubAnywhere(*boosters);
  return state;
}

nlohmann::json UiKeys(Engine&) {
  const BoosterController* boosters = BoosterController::instance;
  if (boosters == nullptr) return nullptr;
  return {{"fullTextShown", Shown(boosters->fullTextIndicatorUI)},
          {"doubleScoreShown", Shown(boosters->DoubleScoreUI)}};
}

}  // namespace

void InstallBoosterDriveSupport(DriveRegistry& registry) {
  registry.state.Add("boosters", BoostersSection);
  registry.state.Extend("ui", UiKeys);
}

}  // namespace daub
