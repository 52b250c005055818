// The Daub Now panel: the extra ball chosen with Select Extra Ball, shown alone with a countdown
// circle of one ball time; the player daubs it on the board, graded by the panel's own countdown.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class Image;
class Text;

class DaubNowPanelController : public Component {
 public:
  static DaubNowPanelController* instance;
  static int ballNumber;  // the number to daub
  static float DaubTime;  // seconds the panel has been counting

  std::vector<std::string> availableBallIcons;  // sprites for B, I, N, G, O
  Handle<Image> daubNowBallIconUI;
  Handle<Text> daubNowBallLetterUI;
  Handle<Text> daubNowBallNumberUI;
  Handle<Image> daubNowBallTimerCircleUI;
  float remainingTimePercent = 1;  // 1 down to 0; read by daub handling

  // Shows the ball (a number outside 1..75 leaves the display as it was) and starts the countdown.
  void ResolveBallData(int num);
  void ResetPanelStatus();
  void RunTimer();
  Routine RunTimerCo();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace daub
