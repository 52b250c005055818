// The game's one gateway to the ad service: initialises it, loads and shows placements and
// raises the events the rest of the game subscribes to.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Events.h"

namespace daub {

class AdsManager : public Component {
 public:
  static inline const std::string BANNER_PLACEMENT_ANDROID = "Banner_Android";
  static inline const std::string VIDEO_PLACEMENT = "Interstitial_iOS";
  static inline const std::string REWARDED_VIDEO_PLACEMENT_IOS = "Rewarded_iOS";
  static inline const std::string REWARDED_VIDEO_PLACEMENT_ANDROID = "Rewarded_Android";
  static inline const std::string INTERSTITIAL_IOS = "Interstitial_iOS";
  static inline const std::string INTERSTITIAL_ANDROID = "Interstitial_Android";

  static Event<std::string> OnDebugLog;
  static Event<> OnAdShowing;
  static Event<> OnAdClosing;
  static Event<> OnInterstitialClose;
  static Event<> OnFailedInterstitial;
  static Event<> OnRewardVideoCompleted;

  void LoadInterstitialAd();
  void ShowInterstitialAd();
};

}  // namespace daub
