// An ad service with no network: loads and shows succeed or fail as it is told (the automation
// driver's `ads` command, tests, the desktop build). Callbacks come on a later Update; a shown ad
// starts on the Update after the request and completes on a later one. Every request is written
// to the event journal ({"ads": OP, ...}).
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ads/AdService.h"

namespace daub {

class LocalAdService : public AdService {
 public:
  enum class LoadOutcome { Ok, Fail };
  enum class ShowOutcome { Completed, Skipped, Fail };
  // The driver's words: "ok" / "fail" and "completed" / "skipped" / "fail".
  static std::optional<LoadOutcome> ParseLoadOutcome(std::string_view text);
  static std::optional<ShowOutcome> ParseShowOutcome(std::string_view text);
  static const char* LoadOutcomeName(LoadOutcome outcome);
  static const char* ShowOutcomeName(ShowOutcome outcome);

  bool IsSupported() const override { return supported_; }
  void Initialize(std::string gameId, bool testMode,
                  std::shared_ptr<AdsInitializationListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  void Load(std::string placementId, std::shared_ptr<AdsLoadListener> listener) override;
  void Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) override;
  void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void ShowBanner(std::string placementId) override;
  void HideBanner() override;
  void Update(float dt) override;

  // How the next requests turn out.
  void SetLoadOutcome(LoadOutcome outcome) { loadOutcome_ = outcome; }
  LoadOutcome GetLoadOutcome() const { return loadOutcome_; }
  void SetShowOutcome(ShowOutcome outcome) { showOutcome_ = outcome; }
  ShowOutcome GetShowOutcome() const { return showOutcome_; }
  void SetInitializationSucceeds(bool succeeds) { initializationSucceeds_ = succeeds; }
  // A device the advertising SDK does not support: the service says so and every request fails.
  void SetSupported(bool supported) { supported_ = supported; }
  // A hung SDK, for tests: requests are taken (and journaled) and never answered.
  void SetAnswering(bool answering) { answering_ = answering; }
  // Seconds between an ad's start and its completion; 0 completes it on the next Update.
  void SetShowSeconds(float seconds) { showSeconds_ = seconds > 0 ? seconds : 0; }

  // State, for tests.
  bool IsLoaded(const std::string& placementId) const { return loaded_.contains(placementId); }
  bool IsShowing() const { return showing_; }
  bool IsBannerShown() const { return bannerShown_; }
  BannerPosition GetBannerPosition() const { return bannerPosition_; }
  const std::string& BannerPlacement() const { return bannerPlacement_; }
  bool TestMode() const { return testMode_; }
  const std::string& GameId() const { return gameId_; }
  std::size_t PendingCallbacks() const { return pending_.size(); }

 private:
  struct Pending {
    double due = 0;
    std::function<void()> deliver;
  };
  void Queue(double delay, std::function<void()> deliver);
  void FailShow(std::string placementId, const std::shared_ptr<AdsShowListener>& listener, ShowError error,
                std::string message);
  void Play(std::string placementId, std::weak_ptr<AdsShowListener> listener, ShowCompletionState state);

  LoadOutcome loadOutcome_ = LoadOutcome::Ok;
  ShowOutcome showOutcome_ = ShowOutcome::Completed;
  bool initializationSucceeds_ = true;
  bool supported_ = true;
  bool answering_ = true;
  float showSeconds_ = 0;

  bool initialized_ = false;
  bool testMode_ = false;
  std::string gameId_;
  std::set<std::string> loaded_;  // placements ready to show; a show uses its placement up
  bool showing_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  std::string bannerPlacement_;
  double now_ = 0;
  std::vector<Pending> pending_;
  // Update's rare part, kept apart so that a frame with nothing pending costs two tests.
  void DeliverDue();
};

}  // namespace daub
