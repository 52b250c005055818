// What the tournament platform tells the game. The platform holds the delegate for as long as it
// is launched, so the delegate outlives the scene that launched it.
#pragma once

#include "platform/tournament/MatchInfo.h"

namespace daub {

class MatchDelegate {
 public:
  virtual ~MatchDelegate() = default;
  virtual void OnMatchWillBegin(const MatchInfo& matchInfo) = 0;
  virtual void OnPlatformWillExit() = 0;
  virtual void OnProgressionRoomEnter() = 0;
};

}  // namespace daub
