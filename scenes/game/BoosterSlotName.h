// Names the booster waiting in a slot, under its icon, so each is known at first sight. It sits on
// the slot's object and sleeps until the slot says that what it holds changed.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class BoosterButtonController;
class Text;

class BoosterSlotName : public Component {
 public:
  Handle<BoosterButtonController> slot;
  Handle<Text> caption;

  void Update() override;
  // The short name of booster kind `id` ("" for none).
  static const char* NameOf(int id);
};

}  // namespace daub
