// Interstitials inside a host page are the host's: the game asks for one and waits for the host's
// answer ("closed" or "failed"), and its own test ad never shows there. An answer that does not
// come within kAnswerSeconds counts as failed, so a silent host never holds the hand-over.
// Everything else (loading, banners, the event journal) is the local service's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ads/LocalAdService.h"

namespace daub {

class HostAdService : public LocalAdService {
 public:
  static constexpr float kAnswerSeconds = 60;

  // `post` sends a message to the host; `matchId` names the match the ad comes after.
  HostAdService(std::function<void(const nlohmann::json&)> post, std::function<std::string()> matchId);
  ~HostAdService() override;
  // The installed ad service when it is this one, else null.
  static HostAdService* Current();

  void Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) override;
  void Update(float dt) override;

  // The host's answer to the interstitial it was asked for; the reason it is not taken, or empty.
  std::string TakeAnswer(const std::string& result);

 private:
  void Finish(bool closed, const std::string& why);

  std::function<void(const nlohmann::json&)> post_;
  std::function<std::string()> matchId_;
  bool waiting_ = false;
  float waited_ = 0;
  std::string placement_;
  std::weak_ptr<AdsShowListener> listener_;
  std::vector<std::pair<std::string, std::weak_ptr<AdsShowListener>>> refused_;
};

}  // namespace daub
