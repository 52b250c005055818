// Told how showing an ad went: every show request ends in exactly one failure or one completion.
#pragma once

#include <string>

#include "platform/ads/AdTypes.h"

namespace daub {

class AdsShowListener {
 public:
  virtual ~AdsShowListener() = default;
  virtual void OnAdShowFailure(std::string placementId, ShowError error, std::string message) = 0;
  virtual void OnAdShowStart(std::string placementId) = 0;
  virtual void OnAdShowClick(std::string placementId) = 0;
  virtual void OnAdShowComplete(std::string placementId, ShowCompletionState state) = 0;
};

}  // namespace daub
