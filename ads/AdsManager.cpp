#include "ads/AdsManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace daub {

Event<std::string> AdsManager::OnDebugLog;
Event<> AdsManager::OnAdShowing;
Event<> AdsManager::OnAdClosing;
Event<> AdsManager::OnInterstitialClose;
Event<> AdsManager::OnFailedInterstitial;
Event<> AdsManager::OnRewardVideoCompleted;

// Minimal for now: the ads helper completes it over the platform's ad service. Until then a
// show fails at once, so a match that waits for the interstitial still hands over.
void AdsManager::LoadInterstitialAd() {
  Log::Info(">> Loading Interstitial - " + INTERSTITIAL_ANDROID);
  GetEngine().Events().Record({{"ads", "load"}, {"placement", INTERSTITIAL_ANDROID}});
}

void AdsManager::ShowInterstitialAd() {
  Log::Info(">> Showing Interstitial - " + INTERSTITIAL_ANDROID);
  GetEngine().Events().Record({{"ads", "show"}, {"placement", INTERSTITIAL_ANDROID}});
  OnFailedInterstitial.Raise();
}

}  // namespace daub
