#include "platform/tournament/TournamentPlatform.h"

namespace daub {

ServiceSlot<TournamentPlatform>& TournamentPlatform::Slot() {
  static ServiceSlot<TournamentPlatform> slot("tournament platform");
  return slot;
}

}  // namespace daub
