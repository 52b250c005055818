// The look of a daubed cell: like a button's disabled-state sprite, the cell's daub image shows
// whenever its button stops taking taps for good (interactable off), so every daub path gets the
// dauber's blot, not only the colour change. Found-pattern cells hide the image object and are
// left alone.
#pragma once

#include "engine/Component.h"

namespace daub {

class CellDaubMark : public Component {
 public:
  void Update() override;
};

}  // namespace daub
