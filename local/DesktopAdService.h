// The desktop's ad service: the local service's answers, and a shown interstitial drawn as a
// full-screen test ad over the game, whose close button appears after a few seconds. The game
// hears of the ad's completion only when the player closes it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "platform/ads/LocalAdService.h"

namespace daub {

class DesktopAdService : public LocalAdService {
 public:
  static constexpr float kCloseAfterSeconds = 3.0f;
  static constexpr const char* kCloseButtonName = "AdCloseButton";

  // The desktop's ads are local test ads: in test mode they need no game id.
  void Initialize(std::string gameId, bool testMode,
                  std::shared_ptr<AdsInitializationListener> listener) override;
  void Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) override;
  void Update(float dt) override;

  bool IsAdOnScreen() const { return static_cast<bool>(overlay_); }
  bool CanClose() const { return shownFor_ >= kCloseAfterSeconds; }
  // What the close button does (also for tests).
  void Close();

 private:
  class Relay;
  void Open();
  void Finish();

  std::shared_ptr<Relay> relay_;
  Handle<SceneObject> overlay_;
  Handle<Text> countdown_;
  Handle<SceneObject> closeButton_;
  float shownFor_ = 0;
  bool isClosing_ = false;
  std::vector<std::pair<std::string, std::weak_ptr<AdsShowListener>>> refused_;
};

}  // namespace daub
