// A recorded match: what it started from, the time of every frame, every tap (and development
// key) with its frame, and how it ended: the submitted score and the state at the hand-over.
//
// On disk it is JSON lines, in the order things happened:
//   {"daub":"input-log","format":1,"build":"0.1.0+abc123","rulesVersion":1, ...MatchStart...}  header
//   {"dt":0.016666668,"n":540}                 n frames in a row, each of dt seconds (real time)
//   {"tap":[x,y],"frame":F,"phase":"input","hit":"Canvas/.../Button_7"}
//   {"key":"F","frame":F}
//   {"end":{"frames":N,"finished":true,"score":S,"state":{...}}}                last
// Frames count from 1, the match's first frame (the one that opens the game scene). An "input"
// tap was dispatched in frame F's input phase; a "between" tap arrived after frame F was done
// (F may be 0: before the first frame). "hit" is the object whose button took the tap, or null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"
#include "game/match/RulesVersion.h"
#include "replay/MatchStart.h"

namespace daub {

struct LoggedTap {
  std::int64_t frame = 0;
  bool betweenFrames = false;
  Vec2 point;
  std::optional<std::string> hit;
};

struct LoggedKey {
  std::int64_t frame = 0;
  std::string key;
};

struct InputLog {
  static constexpr int kFormat = 1;
  static constexpr const char* kKind = "input-log";

  // Logs written before logs named their rules version were all played under this one.
  static constexpr int kRulesVersionOfUnversionedLogs = 1;

  std::string build;
  int rulesVersion = kRulesVersion;  // the rules the match was played under (game/match/RulesVersion.h)
  MatchStart start;
  std::vector<float> frameTimes;  // one per frame, in order
  std::vector<LoggedTap> taps;    // in the order they happened
  std::vector<LoggedKey> keys;
  bool finished = false;  // the match reached its hand-over and the clean-up scene
  std::optional<int> score;
  nlohmann::json finalState;  // MatchSnapshot at the hand-over; null when there was none
};

// The build that wrote a log: version and commit.
std::string BuildVersion();

}  // namespace daub
