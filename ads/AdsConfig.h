// Where the ad service's game identifier comes from: a deployment setting, never compiled in.
// The environment variable DAUB_ADS_GAME_ID wins; otherwise "gameId" in ads.json in the data
// folder. An empty answer means there is none (the ads manager then runs in test mode).
#pragma once

#include <filesystem>
#include <string>

namespace daub {

class AdsConfig {
 public:
  static constexpr const char* kEnvironmentVariable = "DAUB_ADS_GAME_ID";
  static constexpr const char* kFileName = "ads.json";

  static std::string GameId(const std::filesystem::path& dataFolder);
};

}  // namespace daub
