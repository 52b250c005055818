#include "platform/tournament/TournamentPlatform.h"

#include "platform/tournament/ScriptedTournament.h"

namespace daub {
namespace {

std::unique_ptr<TournamentPlatform>& Installed() {
  static std::unique_ptr<TournamentPlatform> platform;
  return platform;
}

}  // namespace

TournamentPlatform& TournamentPlatform::Instance() {
  auto& platform = Installed();
  if (!platform) platform = std::make_unique<ScriptedTournament>();
  return *platform;
}

void TournamentPlatform::Install(std::unique_ptr<TournamentPlatform> platform) {
  Installed() = std::move(platform);
}

}  // namespace daub
