#include "web/game/HostAdService.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/PlatformJournal.h"

namespace daub {
namespace {

HostAdService* current = nullptr;

}  // namespace

HostAdService::HostAdService(std::function<void(const nlohmann::json&)> post,
                             std::function<std::string()> matchId)
    : post_(std::move(post)), matchId_(std::move(matchId)) {
  current = this;
}

HostAdService::~HostAdService() {
  if (current == this) current = nullptr;
}

HostAdService* HostAdService::Current() { return current; }

void HostAdService::Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) {
  RecordPlatformEvent({{"ads", "show"}, {"placement", placementId}, {"by", "host"}});
  if (waiting_) {
    // Told on the next Update, never inside the request.
    refused_.emplace_back(std::move(placementId), listener);
    return;
  }
  waiting_ = true;
  waited_ = 0;
  placement_ = std::move(placementId);
  listener_ = listener;
  if (post_)
    post_({{"type", "interstitial"}, {"placement", placement_}, {"matchId", matchId_ ? matchId_() : ""}});
}

std::string HostAdService::TakeAnswer(const std::string& result) {
  if (!waiting_) return "no interstitial was asked for";
  if (result != "closed" && result != "failed") return "'result' must be \"closed\" or \"failed\"";
  Finish(result == "closed", "the host could not show the ad");
  return {};
}

void HostAdService::Update(float dt) {
  LocalAdService::Update(dt);
  if (!refused_.empty()) {
    auto refused = std::move(refused_);
    refused_.clear();
    for (auto& [placement, listener] : refused) {
      if (const auto target = listener.lock())
        target->OnAdShowFailure(placement, ShowError::AlreadyShowing, "Another ad is being shown");
    }
  }
  if (!waiting_) return;
  if (dt > 0) waited_ += dt;
  if (waited_ >= kAnswerSeconds) {
    Log::Warning("Host ads: no answer to the interstitial; the match hands over without it");
    Finish(false, fmt::format("the host did not answer within {:.0f} s", kAnswerSeconds));
  }
}

void HostAdService::Finish(bool closed, const std::string& why) {
  waiting_ = false;
  const std::string placement = std::move(placement_);
  const auto listener = listener_.lock();
  listener_.reset();
  if (!listener) return;
  if (closed) {
    listener->OnAdShowStart(placement);
    listener->OnAdShowComplete(placement, ShowCompletionState::Completed);
  } else {
    listener->OnAdShowFailure(placement, ShowError::VideoPlayerError, why);
  }
}

}  // namespace daub
