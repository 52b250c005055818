/*
 * Stores whether a panel is open and wakes the slots only when that value changes.
 */
#include "game/boosters/BoosterPanelFlag.h"

#include "game/boosters/BoosterButtonController.h"

namespace daub {

BoosterPanelFlag& BoosterPanelFlag::operator=(bool open) {
  if (open == open_) return *this;
  open_ = open;
  BoosterButtonController::WakeSlots();
  return *this;
}

}  // namespace daub
