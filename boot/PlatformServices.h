// The outside services the game talks to, as the desktop and headless builds provide them: the
// scripted tournament platform, the local ad service and the recording vibration. Installs fresh
// ones where the game looks for them, ticks them every frame, and takes them away again.
#pragma once

#include <cstdint>
#include <memory>

namespace daub {

class Engine;
class LocalAdService;
class RecordingVibration;
class ScriptedTournament;

class PlatformServices {
 public:
  // `local`: the desktop's LocalTournament and DesktopAdService (history in the settings'
  // folder), answering score submissions with a failure when `failSubmissions`, with a bot
  // process for seeded challenges when `challengeBot`.
  explicit PlatformServices(Engine& engine, bool local = false, bool failSubmissions = false,
                            std::uint64_t seed = 1, bool challengeBot = false);
  ~PlatformServices();
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // Installs `tournament` in place of the one installed so far (the browser's host page plays the
  // platform); call it before the game launches the platform.
  void ReplaceTournament(std::unique_ptr<ScriptedTournament> tournament);
  // The same for the ad service (inside a host page, its interstitials are the host's).
  void ReplaceAds(std::unique_ptr<LocalAdService> ads);

  // The services installed by this object; they live until it is destroyed.
  ScriptedTournament& Tournament() { return *tournament_; }
  LocalAdService& Ads() { return *ads_; }
  RecordingVibration& Vibration() { return *vibration_; }

 private:
  Engine& engine_;
  int serviceId_ = 0;
  ScriptedTournament* tournament_ = nullptr;
  LocalAdService* ads_ = nullptr;
  RecordingVibration* vibration_ = nullptr;
};

}  // namespace daub
