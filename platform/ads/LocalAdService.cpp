#include "platform/ads/LocalAdService.h"

#include "platform/PlatformJournal.h"

namespace daub {

std::optional<LocalAdService::LoadOutcome> LocalAdService::ParseLoadOutcome(std::string_view text) {
  if (text == "ok") return LoadOutcome::Ok;
  if (text == "fail") return LoadOutcome::Fail;
  return std::nullopt;
}

std::optional<LocalAdService::ShowOutcome> LocalAdService::ParseShowOutcome(std::string_view text) {
  if (text == "completed") return ShowOutcome::Completed;
  if (text == "skipped") return ShowOutcome::Skipped;
  if (text == "fail") return ShowOutcome::Fail;
  return std::nullopt;
}

const char* LocalAdService::LoadOutcomeName(LoadOutcome outcome) {
  return outcome == LoadOutcome::Ok ? "ok" : "fail";
}

const char* LocalAdService::ShowOutcomeName(ShowOutcome outcome) {
  switch (outcome) {
    case ShowOutcome::Completed:
      return "completed";
    case ShowOutcome::Skipped:
      return "skipped";
    case ShowOutcome::Fail:
      return "fail";
  }
  return "fail";
}

void LocalAdService::Initialize(std::string gameId, bool testMode,
                                std::shared_ptr<AdsInitializationListener> listener) {
  RecordPlatformEvent({{"ads", "initialize"}});
  gameId_ = gameId;
  testMode_ = testMode;
  const bool succeeds = supported_ && initializationSucceeds_ && !gameId.empty();
  const bool badId = supported_ && gameId.empty();
  Queue(0, [this, succeeds, badId, supported = supported_, weak = std::weak_ptr(listener)] {
    initialized_ = initialized_ || succeeds;
    const auto target = weak.lock();
    if (!target) return;
    if (succeeds) {
      target->OnInitializationComplete();
    } else if (badId) {
      target->OnInitializationFailed(InitializationError::InvalidArgument, "The game id is empty");
    } else {
      target->OnInitializationFailed(
          InitializationError::InternalError,
          supported ? "The ad service could not start" : "The ad service is not supported on this device");
    }
  });
}

void LocalAdService::Load(std::string placementId, std::shared_ptr<AdsLoadListener> listener) {
  RecordPlatformEvent({{"ads", "load"}, {"placement", placementId}});
  const bool succeeds = supported_ && loadOutcome_ == LoadOutcome::Ok && !placementId.empty();
  Queue(0, [this, succeeds, supported = supported_, id = std::move(placementId),
            weak = std::weak_ptr(listener)] {
    // The ad is ready (or not) whether or not anyone still listens.
    if (succeeds) loaded_.insert(id);
    const auto target = weak.lock();
    if (!target) return;
    if (succeeds) {
      target->OnAdLoaded(id);
    } else if (!supported) {
      target->OnAdFailedToLoad(id, LoadError::InitializeFailed,
                               "The ad service is not supported on this device");
    } else if (id.empty()) {
      target->OnAdFailedToLoad(id, LoadError::InvalidArgument, "The placement id is empty");
    } else {
      target->OnAdFailedToLoad(id, LoadError::NoFill, "No ad is available for placement " + id);
    }
  });
}

void LocalAdService::Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) {
  RecordPlatformEvent({{"ads", "show"}, {"placement", placementId}});
  if (!supported_) {
    FailShow(std::move(placementId), listener, ShowError::NotInitialized,
             "The ad service is not supported on this device");
    return;
  }
  if (showing_) {
    FailShow(std::move(placementId), listener, ShowError::AlreadyShowing, "Another ad is being shown");
    return;
  }
  if (loaded_.erase(placementId) == 0) {
    const std::string message = "Placement " + placementId + " is not ready";
    FailShow(std::move(placementId), listener, ShowError::NotReady, message);
    return;
  }
  if (showOutcome_ == ShowOutcome::Fail) {
    FailShow(std::move(placementId), listener, ShowError::VideoPlayerError, "The ad could not be played");
    return;
  }
  const auto state =
      showOutcome_ == ShowOutcome::Skipped ? ShowCompletionState::Skipped : ShowCompletionState::Completed;
  showing_ = true;
  Play(std::move(placementId), listener, state);
}

void LocalAdService::Play(std::string placementId, std::weak_ptr<AdsShowListener> listener,
                          ShowCompletionState state) {
  Queue(0, [this, id = std::move(placementId), listener, state] {
    if (const auto target = listener.lock()) target->OnAdShowStart(id);
    // Queued from the start callback, so the completion always comes on a later Update.
    Queue(showSeconds_, [this, id, listener, state] {
      showing_ = false;
      if (const auto target = listener.lock()) target->OnAdShowComplete(id, state);
    });
  });
}

void LocalAdService::FailShow(std::string placementId, const std::shared_ptr<AdsShowListener>& listener,
                              ShowError error, std::string message) {
  Queue(0,
        [id = std::move(placementId), weak = std::weak_ptr(listener), error, message = std::move(message)] {
          if (const auto target = weak.lock()) target->OnAdShowFailure(id, error, message);
        });
}

void LocalAdService::ShowBanner(std::string placementId) {
  RecordPlatformEvent({{"ads", "showBanner"}, {"placement", placementId}});
  bannerShown_ = true;
  bannerPlacement_ = std::move(placementId);
}

void LocalAdService::HideBanner() {
  RecordPlatformEvent({{"ads", "hideBanner"}});
  bannerShown_ = false;
}

void LocalAdService::Queue(double delay, std::function<void()> deliver) {
  if (!answering_) return;
  pending_.push_back(Pending{now_ + delay, std::move(deliver)});
}

void LocalAdService::Update(float dt) {
  if (dt > 0) now_ += dt;
  if (!pending_.empty()) [[unlikely]]  // most frames: no ad is showing or loading
    DeliverDue();
}

void LocalAdService::DeliverDue() {
  // Due callbacks are taken out first: each runs once, and what they queue waits for a later
  // Update.
  std::vector<Pending> due;
  std::vector<Pending> waiting;
  for (auto& p : pending_) (p.due <= now_ ? due : waiting).push_back(std::move(p));
  pending_ = std::move(waiting);
  for (auto& p : due) p.deliver();
}

}  // namespace daub
