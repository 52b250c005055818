// The Daub Anywhere panel: its countdown and the decision time it gives back to the clock.
#pragma once

#include "engine/Component.h"

namespace daub {

class DaubAnywhereController : public Component {
 public:
  static DaubAnywhereController* instance;
  static float daubAnywhereDecisionTime;

  // Adds `amount` seconds to the match's decision time; -1 stands for the time spent so far.
  void AddDaubAnywhereDecisionTimeToTotalDecisionTime(float amount);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
