// Tells which board a board-selection button stands for; its button's action is SwitchBoard.
#pragma once

#include "engine/Component.h"

namespace daub {

class BoardSelectionButton : public Component {
 public:
  int buttonID = 1;
};

}  // namespace daub
