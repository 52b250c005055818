#include "game/boosters/BoosterButtonController.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Ui.h"
#include "game/boosters/BoosterController.h"

namespace daub {

void BoosterButtonController::UseThisBooster() {
  Log::Info(fmt::format(">> Associated Booster ID - {}", associatedID));
  if (BoosterController::instance == nullptr) return;
  if (BoosterController::IsAnyPanelOpen()) {
    // Two taps in one frame can pass the button before Update greys it.
    Log::Info("<b>A booster panel is open; the booster waits.</b>");
    return;
  }
  BoosterController::instance->ActivateBoosterIngame(associatedID);
}

void BoosterButtonController::FreeUpBooster() { hasAlreadyBooster = false; }

void BoosterButtonController::Update() {
  Button* button = buttonReference.Get();
  if (button == nullptr) return;
  button->SetEnabled(hasAlreadyBooster);
  // One booster panel at a time: a second one would end the first one's pause and count the
  // same seconds twice on the clock.
  button->interactable = !BoosterController::IsAnyPanelOpen();
}

}  // namespace daub
