#include "boot/PlatformServices.h"

#include <memory>

#include "engine/Engine.h"
#include "local/DesktopAdService.h"
#include "local/LocalTournament.h"
#include "local/SimChallengeBot.h"
#include "os/SelfPath.h"
#include "platform/ads/AdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/haptics/RecordingVibration.h"
#include "platform/haptics/VibrationDevice.h"
#include "platform/tournament/ScriptedTournament.h"
#include "platform/tournament/TournamentPlatform.h"

namespace daub {

PlatformServices::PlatformServices(Engine& engine, bool local, bool failSubmissions, std::uint64_t seed,
                                   bool challengeBot)
    : engine_(engine) {
  // Installed services are owned by their interfaces; we keep a view of the concrete ones.
  std::unique_ptr<ScriptedTournament> tournament;
  std::unique_ptr<LocalAdService> ads;
  if (local) {
    const SettingsStore& store = engine.Settings();
    const auto history = store.Persistent() ? store.FilePath().parent_path() / MatchHistory::kFileName
                                            : std::filesystem::path();
    auto localTournament = std::make_unique<LocalTournament>(history, seed, failSubmissions);
    if (challengeBot)
      localTournament->SetChallengeBot(std::make_unique<SimChallengeBot>(SelfPath().string()));
    tournament = std::move(localTournament);
    ads = std::make_unique<DesktopAdService>();
  } else {
    tournament = std::make_unique<ScriptedTournament>();
    ads = std::make_unique<LocalAdService>();
  }
  tournament_ = tournament.get();
  TournamentPlatform::Install(std::move(tournament));
  ads_ = ads.get();
  AdService::Install(std::move(ads));
  auto vibration = std::make_unique<RecordingVibration>();
  vibration_ = vibration.get();
  VibrationDevice::Install(std::move(vibration));

  // Their answers come on real time, at the end of each frame's timers.
  serviceId_ = engine_.AddService([this](float unscaledDt) {
    tournament_->Update(unscaledDt);
    ads_->Update(unscaledDt);
  });
}

void PlatformServices::ReplaceTournament(std::unique_ptr<ScriptedTournament> tournament) {
  tournament_ = tournament.get();
  TournamentPlatform::Install(std::move(tournament));
}

void PlatformServices::ReplaceAds(std::unique_ptr<LocalAdService> ads) {
  ads_ = ads.get();
  AdService::Install(std::move(ads));
}

PlatformServices::~PlatformServices() {
  engine_.RemoveService(serviceId_);
  TournamentPlatform::Install(nullptr);
  AdService::Install(nullptr);
  VibrationDevice::Install(nullptr);
}

}  // namespace daub
