// One booster icon: on a template or on a stacked copy.
#pragma once

#include <string>

#include "engine/Component.h"

namespace daub {

class Booster : public Component {
 public:
  enum class boosterTypes { ExtraTime = 0, DoubleScore = 1, DoubAnywhere = 2, SelectExtraBall = 3 };
  boosterTypes boosterType = boosterTypes::ExtraTime;
};

}  // namespace daub
