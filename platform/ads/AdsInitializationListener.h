// Told how the ad service's initialisation went.
#pragma once

#include <string>

#include "platform/ads/AdTypes.h"

namespace daub {

class AdsInitializationListener {
 public:
  virtual ~AdsInitializationListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, std::string message) = 0;
};

}  // namespace daub
