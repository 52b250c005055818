#include "scenes/game/BoosterSlotName.h"

#include "engine/Ui.h"
#include "game/boosters/BoosterButtonController.h"

namespace daub {

const char* BoosterSlotName::NameOf(int id) {
  // In the order of the booster kinds.
  static const char* const kNames[] = {"+TIME", "2X SCORE", "ANYWHERE", "PICK BALL"};
  return id >= 0 && id < 4 ? kNames[id] : "";
}

void BoosterSlotName::Update() {
  Text* text = caption.Get();
  const BoosterButtonController* s = slot.Get();
  if (text != nullptr && s != nullptr) {
    s->hasAlreadyBooster.AddReader(*this);
    s->associatedID.AddReader(*this);
    const char* name = s->hasAlreadyBooster ? NameOf(s->associatedID) : "";
    if (text->Content() != name) text->SetContent(name);
  }
  // What the slot holds wakes this when it changes.
  SleepUntilChanged();
}

}  // namespace daub
