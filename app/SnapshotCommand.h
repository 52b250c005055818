// `daub snapshot`: opens a scene headless, steps it for a while and writes the frame as a PNG.
// "Game" is reached as a player reaches it: start-up and the menu, then the platform begins a
// scripted match and a bot plays it for the given seconds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "boot/AppOptions.h"

namespace daub {

struct SnapshotOptions {
  std::string scene = "Init";
  double seconds = 0;
  std::string out;
  // The match, for "Game": its rules, cash flag and the bot that plays it.
  std::string rules = "1Card";
  std::optional<bool> cash;
  std::string bot = "perfect";
};

// Empty when the options make sense together, else why not.
std::string CheckSnapshot(const SnapshotOptions& snapshot);
int RunSnapshot(const AppOptions& options, const SnapshotOptions& snapshot);

}  // namespace daub
