// Removes a short-lived effect object `delay` seconds after its first frame.
#pragma once

#include "engine/Component.h"

namespace daub {

class FastDestroy : public Component {
 public:
  float delay = 0.5f;
  void Start() override;
};

}  // namespace daub
