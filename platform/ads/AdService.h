// The advertising service: initialise, load and show placements, and a banner. Listeners are kept
// weakly: one that is gone when its callback comes is skipped. Callbacks are delivered from
// Update, on the main thread, never inside the request that caused them.
#pragma once

#include <memory>
#include <string>

#include "platform/ServiceSlot.h"
#include "platform/ads/AdTypes.h"
#include "platform/ads/AdsInitializationListener.h"
#include "platform/ads/AdsLoadListener.h"
#include "platform/ads/AdsShowListener.h"

namespace daub {

class AdService {
 public:
  virtual ~AdService() = default;

  // The process's ad service, which the program installs (none installed is a fatal error).
  static ServiceSlot<AdService>& Slot();
  static AdService& Instance() { return Slot().Get(); }
  // Replaces it; null empties the slot. Never from a callback.
  static void Install(std::unique_ptr<AdService> service) { Slot().Install(std::move(service)); }

  virtual bool IsSupported() const = 0;
  virtual void Initialize(std::string gameId, bool testMode,
                          std::shared_ptr<AdsInitializationListener> listener) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Load(std::string placementId, std::shared_ptr<AdsLoadListener> listener) = 0;
  // A placement that has not finished loading ends in OnAdShowFailure.
  virtual void Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  virtual void ShowBanner(std::string placementId) = 0;
  // Hides the banner without destroying it.
  virtual void HideBanner() = 0;
  // Called once per frame with real time; delivers callbacks that are due.
  virtual void Update(float dt) = 0;
};

}  // namespace daub
