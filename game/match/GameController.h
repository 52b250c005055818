// The match delegate the tournament platform holds: a match begins -> the game scene; the
// platform exits -> the menu. It has no state and outlives every scene.
#pragma once

#include "platform/tournament/MatchDelegate.h"

namespace daub {

class GameController : public MatchDelegate {
 public:
  void OnMatchWillBegin(const MatchInfo& matchInfo) override;
  void OnPlatformWillExit() override;
  void OnProgressionRoomEnter() override;
};

}  // namespace daub
