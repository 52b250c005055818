// How a match played headless ended.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace daub {

struct MatchOutcome {
  bool finished = false;         // reached the hand-over and the clean-up scene
  std::int64_t frames = 0;       // frames of the match, the first being the one that opened it
  std::optional<int> score;      // the score submitted to the platform
  std::int64_t submitFrame = 0;  // the frame it was submitted in; 0 without one
  nlohmann::json finalState;     // MatchSnapshot at the hand-over; null without one
  int taps = 0;
  int boostersUsed = 0;
  std::array<int, 4> boostersByKind{};
  bool checked = false;                        // the invariants were checked
  std::vector<std::string> invariantFailures;  // what broke, when checked
};

}  // namespace daub
