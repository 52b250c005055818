#include "local/DesktopAdService.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/PlatformJournal.h"
#include "platform/ads/AdsShowListener.h"
#include "ui/SafeAreaLayer.h"
#include "ui/SceneKit.h"

namespace daub {

// Stands between the service and the game's listener: starts the overlay with the ad, and
// holds the completion back until the player has closed it.
class DesktopAdService::Relay : public AdsShowListener {
 public:
  Relay(DesktopAdService& service, std::weak_ptr<AdsShowListener> target)
      : service_(service), target_(std::move(target)) {}

  void OnAdShowFailure(std::string placementId, ShowError error, std::string message) override {
    if (auto t = target_.lock()) t->OnAdShowFailure(std::move(placementId), error, std::move(message));
    service_.relay_.reset();  // last: this deletes us
  }
  void OnAdShowStart(std::string placementId) override {
    service_.Open();
    if (auto t = target_.lock()) t->OnAdShowStart(std::move(placementId));
  }
  void OnAdShowClick(std::string placementId) override {
    if (auto t = target_.lock()) t->OnAdShowClick(std::move(placementId));
  }
  void OnAdShowComplete(std::string placementId, ShowCompletionState state) override {
    completion_ = {std::move(placementId), state};
  }

  // The held completion, once, when the ad has been closed.
  void Deliver() {
    if (!completion_) return;
    auto [id, state] = std::move(*completion_);
    completion_.reset();
    if (auto t = target_.lock()) t->OnAdShowComplete(std::move(id), state);
  }
  bool HasCompleted() const { return completion_.has_value(); }

 private:
  DesktopAdService& service_;
  std::weak_ptr<AdsShowListener> target_;
  std::optional<std::pair<std::string, ShowCompletionState>> completion_;
};

void DesktopAdService::Initialize(std::string gameId, bool testMode,
                                  std::shared_ptr<AdsInitializationListener> listener) {
  if (gameId.empty() && testMode) gameId = "desktop-test";
  LocalAdService::Initialize(std::move(gameId), testMode, std::move(listener));
}

void DesktopAdService::Show(std::string placementId, std::shared_ptr<AdsShowListener> listener) {
  if (relay_) {
    // One test ad at a time; the refusal comes on the next Update, like every answer.
    RecordPlatformEvent({{"ads", "show"}, {"placement", placementId}});
    refused_.emplace_back(std::move(placementId), listener);
    return;
  }
  relay_ = std::make_shared<Relay>(*this, listener);
  LocalAdService::Show(std::move(placementId), relay_);
}

void DesktopAdService::Open() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return;
  shownFor_ = 0;
  isClosing_ = false;
  SceneObject& root = engine->CreateObject("TestInterstitial");
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortOrder = 1000;  // above everything the game draws
  auto& scaler = root.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0.5f;

  // The shade takes every tap, so nothing of the game can be pressed under the ad.
  SceneObject& shade = kit::Stretch(*engine, "Shade", root);
  kit::AddImage(shade, "", palette::kAdShade);

  // The shade runs under a notch; the card and its close button keep clear of it.
  SceneObject& safe = SafeAreaLayer::Create(*engine, root, {940, 1560}).Object();  // card and close button
  SceneObject& card = kit::Centered(*engine, "AdCard", safe, {0, 0}, {900, 1320});
  kit::AddBox(card, "ui/panel", palette::kAdCard, true);
  kit::MakeLabel(*engine, "AdLabel", card, {-330, 600}, {180, 60}, "TEST AD", 34, palette::kAdTag, true);
  kit::MakeLabel(*engine, "AdTitle", card, {0, 470}, {820, 110}, "Daub Tournaments", 70, palette::kAdTitle,
                 true);
  kit::AddImage(kit::Centered(*engine, "AdPicture", card, {0, 80}, {640, 640}), "theme/1/intro")
      .SetPreserveAspect(true);
  kit::AddImage(kit::Centered(*engine, "AdMascot", card, {230, -120}, {300, 300}), "theme/1/mascot");
  kit::MakeLabel(*engine, "AdLine", card, {0, -360}, {820, 70}, "Free bingo tournaments every day!", 40,
                 palette::kAdText, true);
  countdown_ = &kit::MakeLabel(*engine, "AdCountdown", card, {0, -500}, {820, 60}, "", 40,
                               palette::kAdFinePrint, false);

  SceneObject& close = kit::Centered(*engine, kCloseButtonName, safe, {390, 700}, {140, 140});
  kit::AddImage(close, "icon/close");
  kit::AddButton(close, [this] { Close(); });
  close.SetActive(false);
  closeButton_ = &close;
  overlay_ = &root;
  Log::Info("Test interstitial on screen");
}

void DesktopAdService::Close() {
  if (!overlay_ || !CanClose()) return;
  isClosing_ = true;  // delivered from Update, never inside the tap
}

void DesktopAdService::Finish() {
  if (overlay_) overlay_->GetEngine().Destroy(*overlay_);
  overlay_.Reset();
  countdown_.Reset();
  closeButton_.Reset();
  const auto relay = std::move(relay_);
  relay_.reset();
  if (relay) relay->Deliver();
}

void DesktopAdService::Update(float dt) {
  LocalAdService::Update(dt);
  for (auto& [id, weak] : std::exchange(refused_, {})) {
    if (auto listener = weak.lock())
      listener->OnAdShowFailure(id, ShowError::AlreadyShowing, "Another ad is being shown");
  }
  if (!relay_) return;
  if (!overlay_) {
    // The scene went away under the ad (or there was no scene to show it in): it counts as closed.
    if (relay_->HasCompleted()) Finish();
    return;
  }
  if (dt > 0) shownFor_ += dt;
  if (countdown_) {
    const int left = static_cast<int>(std::ceil(kCloseAfterSeconds - shownFor_));
    countdown_->SetContent(left > 0 ? fmt::format("You can close this ad in {}", left) : "Tap X to close");
  }
  if (closeButton_ && CanClose() && !closeButton_->ActiveSelf()) closeButton_->SetActive(true);
  if (isClosing_ && relay_->HasCompleted()) Finish();
}

}  // namespace daub
