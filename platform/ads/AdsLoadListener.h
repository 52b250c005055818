// Told whether an ad placement finished loading.
#pragma once

#include <string>

#include "platform/ads/AdTypes.h"

namespace daub {

class AdsLoadListener {
 public:
  virtual ~AdsLoadListener() = default;
  virtual void OnAdLoaded(std::string placementId) = 0;
  virtual void OnAdFailedToLoad(std::string placementId, LoadError error, std::string message) = 0;
};

}  // namespace daub
