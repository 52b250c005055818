#include "ads/AdsManager.h"

#include <fmt/format.h>

#include "engine/Handle.h"
#include "engine/Log.h"
#include "platform/ads/AdService.h"

namespace daub {

Event<std::string> AdsManager::OnDebugLog;
Event<> AdsManager::OnAdShowing;
Event<> AdsManager::OnAdClosing;
Event<> AdsManager::OnInterstitialClose;
Event<> AdsManager::OnFailedInterstitial;
Event<> AdsManager::OnRewardVideoCompleted;

class AdsManager::Relay : public AdsInitializationListener, public AdsLoadListener, public AdsShowListener {
 public:
  explicit Relay(AdsManager& owner) : owner_(&owner) {}

  void OnInitializationComplete() override {
    if (AdsManager* m = owner_.Get()) m->OnInitializationComplete();
  }
  void OnInitializationFailed(InitializationError error, std::string message) override {
    if (AdsManager* m = owner_.Get()) m->OnInitializationFailed(error, message);
  }
  void OnAdLoaded(std::string placementId) override {
    if (AdsManager* m = owner_.Get()) m->OnAdLoaded(placementId);
  }
  void OnAdFailedToLoad(std::string placementId, LoadError error, std::string message) override {
    if (AdsManager* m = owner_.Get()) m->OnAdFailedToLoad(placementId, error, message);
  }
  void OnAdShowFailure(std::string placementId, ShowError error, std::string message) override {
    if (AdsManager* m = owner_.Get()) m->OnAdShowFailure(placementId, error, message);
  }
  void OnAdShowStart(std::string placementId) override {
    if (AdsManager* m = owner_.Get()) m->OnAdShowStart(placementId);
  }
  void OnAdShowClick(std::string placementId) override {
    if (AdsManager* m = owner_.Get()) m->OnAdShowClick(placementId);
  }
  void OnAdShowComplete(std::string placementId, ShowCompletionState state) override {
    if (AdsManager* m = owner_.Get()) m->OnAdShowComplete(placementId, state);
  }

 private:
  Handle<AdsManager> owner_;  // empty from the moment the manager is destroyed
};

namespace {

const char* OperatingSystemName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__EMSCRIPTEN__)
  return "WebGL";
#elif defined(__APPLE__)
  return "OSX";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

bool IsInterstitial(const std::string& id) {
  return id == AdsManager::INTERSTITIAL_ANDROID || id == AdsManager::INTERSTITIAL_IOS;
}

bool IsRewarded(const std::string& id) {
  return id == AdsManager::REWARDED_VIDEO_PLACEMENT_IOS || id == AdsManager::REWARDED_VIDEO_PLACEMENT_ANDROID;
}

}  // namespace

AdsManager::AdsManager() : relay_(std::make_shared<Relay>(*this)) {}

AdsManager::~AdsManager() = default;

void AdsManager::Start() {
  Log::Info(">>> Start Ad Initilization");
  Initialize();
}

void AdsManager::Initialize() {
  AdService& service = AdService::Instance();
  if (service.IsSupported()) {
    DebugLog(std::string(OperatingSystemName()) +
             " >>> supported by Advertisement and its game id is : " + GAME_ID_ANDROID);
  }
  service.Initialize(GAME_ID_ANDROID, testMode, relay_);
}

void AdsManager::DebugLog(const std::string& msg) {
  OnDebugLog.Raise(msg);
  Log::Info(msg);
}

void AdsManager::ShowBanner() {
  OnAdShowing.Raise();
  DebugLog(">>> Show Banner For " + BANNER_PLACEMENT_ANDROID);
  AdService& service = AdService::Instance();
  service.SetBannerPosition(bannerPosition);
  service.ShowBanner(BANNER_PLACEMENT_ANDROID);
}

void AdsManager::HideBanner() {
  OnAdClosing.Raise();
  DebugLog(">>> Hide Banner");
  AdService::Instance().HideBanner();
}

void AdsManager::LoadRewardedAd() {
  DebugLog(">>> Load Reward Video " + REWARDED_VIDEO_PLACEMENT_ANDROID);
  AdService::Instance().Load(REWARDED_VIDEO_PLACEMENT_ANDROID, relay_);
}

void AdsManager::ShowRewardedAd() {
  DebugLog(">>> Show Reward Video " + REWARDED_VIDEO_PLACEMENT_ANDROID);
  AdService::Instance().Show(REWARDED_VIDEO_PLACEMENT_ANDROID, relay_);
}

void AdsManager::LoadInterstitialAd() {
  Log::Info(">> Loading Interstitial - " + INTERSTITIAL_ANDROID);
  AdService::Instance().Load(INTERSTITIAL_ANDROID, relay_);
}

void AdsManager::ShowInterstitialAd() {
  Log::Info(">> Showing Interstitial - " + INTERSTITIAL_ANDROID);
  AdService::Instance().Show(INTERSTITIAL_ANDROID, relay_);
}

void AdsManager::LoadNonRewardedAd() { AdService::Instance().Load(VIDEO_PLACEMENT, relay_); }

void AdsManager::ShowNonRewardedAd() { AdService::Instance().Show(VIDEO_PLACEMENT, relay_); }

void AdsManager::OnInitializationComplete() { DebugLog(">>> Init Success"); }

void AdsManager::OnInitializationFailed(InitializationError error, const std::string& message) {
  DebugLog(fmt::format("Init Failed: [{0}]: {1}", ToString(error), message));
}

void AdsManager::OnAdLoaded(const std::string& placementId) { DebugLog(">>> Load Success: " + placementId); }

void AdsManager::OnAdFailedToLoad(const std::string& placementId, LoadError error,
                                  const std::string& message) {
  // No retry: the show that follows fails and the match moves on without the ad.
  DebugLog(fmt::format("Load Failed: [{0}:{1}] {2}", ToString(error), placementId, message));
}

void AdsManager::OnAdShowFailure(const std::string& placementId, ShowError error,
                                 const std::string& message) {
  if (IsInterstitial(placementId)) {
    DebugLog(fmt::format("Interstitial Show Failed: [{0}] {1}", ToString(error), message));
    OnFailedInterstitial.Raise();
  } else if (IsRewarded(placementId)) {
    DebugLog(fmt::format("Rewarded Show Failed: [{0}] {1}", ToString(error), message));
  }
}

void AdsManager::OnAdShowStart(const std::string& placementId) {
  DebugLog(">>> Ad Show Start: " + placementId);
}

void AdsManager::OnAdShowClick(const std::string& placementId) {
  DebugLog(">>> Ad Show Click: " + placementId);
}

void AdsManager::OnAdShowComplete(const std::string& placementId, ShowCompletionState state) {
  if (IsInterstitial(placementId)) {
    DebugLog(fmt::format("Interstitial Show Complete: {0} - {1}", ToString(state), placementId));
    OnInterstitialClose.Raise();
    return;
  }
  if (IsRewarded(placementId) && state == ShowCompletionState::Completed) {
    DebugLog(fmt::format("Rewarded Show Complete: {0} - {1}", ToString(state), placementId));
    if (OnRewardVideoCompleted.HasHandlers()) {
      LoadRewardedAd();
      OnRewardVideoCompleted.Raise();
    }
  }
}

}  // namespace daub
