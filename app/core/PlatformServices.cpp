#include "app/core/PlatformServices.h"

#include <memory>

#include "engine/Engine.h"
#include "platform/ads/AdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/haptics/RecordingVibration.h"
#include "platform/haptics/VibrationDevice.h"
#include "platform/tournament/ScriptedTournament.h"
#include "platform/tournament/TournamentPlatform.h"

namespace daub {

PlatformServices::PlatformServices(Engine& engine) : engine_(engine) {
  // Installed services are owned by their interfaces; we keep a view of the concrete ones.
  auto tournament = std::make_unique<ScriptedTournament>();
  tournament_ = tournament.get();
  TournamentPlatform::Install(std::move(tournament));
  auto ads = std::make_unique<LocalAdService>();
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

PlatformServices::~PlatformServices() {
  engine_.RemoveService(serviceId_);
  TournamentPlatform::Install(nullptr);
  AdService::Install(nullptr);
  VibrationDevice::Install(nullptr);
}

}  // namespace daub
