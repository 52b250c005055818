// One booster slot: holds at most one stacked booster and uses it when tapped.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Button;

class BoosterButtonController : public Component {
 public:
  Handle<Button> buttonReference;
  bool hasAlreadyBooster = false;
  int associatedID = 0;

  // The slot button's click action.
  void UseThisBooster();
  void FreeUpBooster();

  void Update() override;
};

}  // namespace daub
