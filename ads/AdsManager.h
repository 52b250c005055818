// The game's one gateway to the ad service: initialises it on its first frame, loads and shows
// placements, handles the service's callbacks from their placement id alone, logs each step and
// raises the events the rest of the game subscribes to. Only the interstitial is used by the game.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Events.h"
#include "platform/ads/AdTypes.h"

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

  AdsManager();
  ~AdsManager() override;

  // A deployment setting (AdsConfig), never compiled in.
  std::string GAME_ID_ANDROID;
  BannerPosition bannerPosition = BannerPosition::BottomCenter;
  bool testMode = false;

  void Initialize();
  void DebugLog(const std::string& msg);
  void ShowBanner();
  void HideBanner();
  void LoadRewardedAd();
  void ShowRewardedAd();
  void LoadInterstitialAd();
  void ShowInterstitialAd();
  void LoadNonRewardedAd();
  void ShowNonRewardedAd();

  // The ad service's callbacks.
  void OnInitializationComplete();
  void OnInitializationFailed(InitializationError error, const std::string& message);
  void OnAdLoaded(const std::string& placementId);
  void OnAdFailedToLoad(const std::string& placementId, LoadError error, const std::string& message);
  void OnAdShowFailure(const std::string& placementId, ShowError error, const std::string& message);
  void OnAdShowStart(const std::string& placementId);
  void OnAdShowClick(const std::string& placementId);
  void OnAdShowComplete(const std::string& placementId, ShowCompletionState state);

  void Start() override;

 private:
  // The service keeps its listeners weakly; this relay dies with the manager and answers nothing
  // once the manager is destroyed, so a late callback is dropped.
  class Relay;
  std::shared_ptr<Relay> relay_;
};

}  // namespace daub
