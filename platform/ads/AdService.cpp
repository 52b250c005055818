#include "platform/ads/AdService.h"

namespace daub {

ServiceSlot<AdService>& AdService::Slot() {
  static ServiceSlot<AdService> slot("ad service");
  return slot;
}

}  // namespace daub
