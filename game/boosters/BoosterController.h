// The booster bar, the stack of ready boosters and the dispatch of a used booster.
#pragma once

#include "engine/Component.h"

namespace daub {

class BoosterController : public Component {
 public:
  static BoosterController* instance;
  static float boosterBallFillAmount;
  static bool isDoubleScoreEnabled;
  static bool isDaubAnywhereEnabled;
  static bool isExtraBallEnabled;
  static bool isDaubNowEnabled;

  void FillBoosterBar(float amount);
  void HideDaubAnywherePanel();
  void HideSelectExtraBallPanel();
  void HideDaubNowPanel();

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
