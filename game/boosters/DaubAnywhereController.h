// The Daub Anywhere panel: while it is open the game is paused and the player may daub any cell;
// it counts the seconds spent choosing and gives them back to the clock.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Text;

class DaubAnywhereController : public Component {
 public:
  static DaubAnywhereController* instance;
  static float daubAnywhereDecisionTime;

  Handle<Text> timerUI;  // whole seconds left

  void RunDaubAnywhereTimer();
  Routine RunDaubAnywhereTimerCo();
  // Time-out: the full time goes back to the clock and the booster is spent without a daub.
  void HideDaubAnywherePanel();
  // Adds `amount` seconds to the match's decision time; -1 stands for the time spent so far.
  void AddDaubAnywhereDecisionTimeToTotalDecisionTime(float amount);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace daub
