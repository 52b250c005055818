// The Daub Now panel: the chosen extra ball with its own countdown.
#pragma once

#include "engine/Component.h"

namespace daub {

class DaubNowPanelController : public Component {
 public:
  static DaubNowPanelController* instance;
  static int ballNumber;
  static float DaubTime;

  float remainingTimePercent = 1;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
