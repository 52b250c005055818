// The options every subcommand shares.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace daub {

struct AppOptions {
  std::optional<std::filesystem::path> dataDir;  // stored settings and records; unset: the user's folder
  std::optional<std::uint64_t> seed;             // engine random source; unset: the command decides
  float dt = 1.0f / 60.0f;                       // fixed frame time of headless runs
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string deviceModel = "Desktop";
  int safeAreaTop = 0;  // pixels a notch or rounded corners take from the top and bottom edges
  int safeAreaBottom = 0;
  bool dev = false;  // development keys
  // The desktop's own tournament platform (lobby, results, history) and test-ad screens, instead
  // of the scripted ones; `daub play` always, `daub drive --local-platform` on request.
  bool localPlatform = false;
  bool platformFailSubmit = false;  // the local platform refuses every score (testing)
  // A bot process plays the local platform's seeded matches too (not in replays or simulations).
  bool challengeBot = false;
};

}  // namespace daub
