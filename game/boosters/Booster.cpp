/*
 * Puts the booster's sprite on its icon at start, if an icon is linked, and turns booster ids into
 * names for the log.
 */
#include "game/boosters/Booster.h"

#include "engine/Ui.h"

namespace daub {

const char* Booster::KindName(int boosterID) {
  switch (boosterID) {
    case 0:
      return "ExtraTime";
    case 1:
      return "DoubleScore";
    case 2:
      return "DoubAnywhere";
    case 3:
      return "SelectExtraBall";
    default:
      return "Unknown";
  }
}

void Booster::Start() {
  if (Image* image = boosterIconUI.Get()) image->SetSprite(boosterIcon);
}

}  // namespace daub
