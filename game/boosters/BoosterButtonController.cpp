#include "game/boosters/BoosterButtonController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"

namespace daub {
bool BoosterButtonController::BoostersUsableNow() {
  // One booster panel at a time: a second one would end the first one's pause and count the
  // same seconds twice on the clock. After the end nothing changes the score.
  return !BoosterController::IsAnyPanelOpen() && !GameManager::gameIsFinished;
}

void BoosterButtonController::UseThisBooster() {
  Log::Info(fmt::format(">> Associated Booster ID - {}", associatedID));
  if (BoosterController::instance == nullptr) return;
  if (!BoostersUsableNow()) {
    // Two taps in one frame can pass the button before Update greys it.
    Log::Info("<b>Boosters cannot be used now; the booster waits.</b>");
    return;
  }
  BoosterController::instance->ActivateBoosterIngame(associatedID);
}

void BoosterButtonController::Hold(int kind) {
  hasAlreadyBooster = true;
  associatedID = kind;
  ++BoosterController::changes;
}

void BoosterButtonController::FreeUpBooster() {
  hasAlreadyBooster = false;
  ++BoosterController::changes;
}

void BoosterButtonController::Awake() {
  // Everything it shows follows these values and its own subtree (a booster's icon arrives with
  // Hold), so it may sleep between their changes.
  for (const WatchedValue<bool>* flag :
       {&hasAlreadyBooster, &BoosterController::isDaubAnywhereEnabled, &BoosterController::isExtraBallEnabled,
        &BoosterController::isDaubNowEnabled, &GameManager::gameIsFinished}) {
    flag->AddReader(*this);
  }
  associatedID.AddReader(*this);
  ++BoosterController::changes;
}

void BoosterButtonController::Update() {
  Look();
  SleepUntilChanged();
}

void BoosterButtonController::Look() {
  Button* button = buttonReference.Get();
  if (button == nullptr) return;
  const bool usable = BoostersUsableNow();
  // As the last look left it, nothing below would change anything (a dimmed slot still looks for
  // icons that arrived, so it goes on).
  if (buttonReference == shownButton_ && hasAlreadyBooster == shownHas_ && usable == shownUsable_ && !dimmed_)
    return;
  shownButton_ = buttonReference;
  shownHas_ = hasAlreadyBooster;
  shownUsable_ = usable;
  button->SetEnabled(hasAlreadyBooster);
  button->SetInteractable(usable);
  // Only a slot holding a booster shows the difference; an empty one has nothing to offer.
  ShowDimmed(hasAlreadyBooster && !usable);
}

void BoosterButtonController::ShowDimmed(bool dimmed) {
  if (dimmed != dimmed_) ++BoosterController::changes;
  dimmed_ = dimmed;
  if (dimmed) {
    // On every look, so a booster icon that arrives while the slot is dimmed is dimmed too.
    DimImagesUnder(Object());
    return;
  }
  for (const auto& [image, color] : undimmed_) {
    if (Image* i = image.Get()) i->SetColor(color);
  }
  undimmed_.clear();
}

// The slot's picture, the booster's icon in it and anything else drawn inside the slot.
void BoosterButtonController::DimImagesUnder(SceneObject& object) {
  if (auto* image = object.GetComponent<Image>()) {
    const Handle<Image> handle(image);
    const bool done = std::any_of(undimmed_.begin(), undimmed_.end(),
                                  [&](const auto& entry) { return entry.first == handle; });
    if (!done) {
      undimmed_.emplace_back(handle, image->GetColor());
      image->EditColor()->r *= kDimmedShade;
      image->EditColor()->g *= kDimmedShade;
      image->EditColor()->b *= kDimmedShade;
    }
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject* child = object.Child(i)) DimImagesUnder(*child);
  }
}

}  // namespace daub
