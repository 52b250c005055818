// Tints a button's image by whether it takes taps: the board-selection buttons stop taking taps
// for the board in view, and that is the one a player must see as chosen. It sleeps until its
// object is marked changed, as whoever sets the button's interactable does.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace daub {

class ButtonStateTint : public Component {
 public:
  Color interactableColor{1, 1, 1, 1};
  Color chosenColor{1, 1, 1, 1};  // while the button takes no taps

  void Update() override;
};

}  // namespace daub
