// A recorded match: what it started from, the time of every frame, every tap (and development
// key) with its frame, and how it ended: the submitted score and the state at the hand-over.
//
// On disk it is JSON lines, in the order things happened:
//   {"daub":"input-log","format":1,"build":"0.1.0+abc123","rulesVersion":1, ...MatchStart...}  header
//   {"dt":0.016666668,"n":540}                 n frames in a row, each of dt seconds (real time)
//   {"tap":[x,y],"frame":F,"phase":"input","hit":"Canvas/.../Button_7"}
//   {"key":"F","frame":F}
//   {"screen":{"width":W,"height":H,"device":D,...},"frame":F}  the screen changed after frame F
//                                              (a phone turned, a browser window resized)
//   {"end":{"frames":N,"finished":true,"score":S,"state":{...}}}                last
// A log handed over with its score (the browser's, to its host) ends at the frame the score was
// submitted instead: {"end":{"frames":N,"at":"submission","finished":false,"score":S,"state":
// {...}}}, the state being the one at that frame. Everything that decides a score happened by
// then.
// Frames count from 1, the match's first frame (the one that opens the game scene). An "input"
// tap was dispatched in frame F's input phase; a "between" tap arrived after frame F was done
// (F may be 0: before the first frame). "hit" is the object whose button took the tap, or null.
// A person's touch carries "touch":true and is replayed against the touch rectangles (which may be
// larger than the art); a tap without it (a bot's, the driver's, any older log's) hits the drawn
// rectangles. A finger's tap is logged when it acts: a board cell's as the finger lands, a
// button's as it lifts over the button; a press slid off its button is no tap at all.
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
  bool touch = false;  // a person's touch, which hits the touch rectangles; exact otherwise
};

struct LoggedKey {
  std::int64_t frame = 0;
  std::string key;
};

// A new screen, laid out on from the frame after `frame` on.
struct LoggedScreen {
  std::int64_t frame = 0;
  Screen screen;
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
  std::vector<LoggedScreen> screens;  // in order
  enum class EndPoint { CleanUp, Submission };
  EndPoint endsAt = EndPoint::CleanUp;
  bool finished = false;  // the match reached its hand-over and the clean-up scene
  std::optional<int> score;
  nlohmann::json finalState;  // MatchSnapshot at the hand-over (or the submission); null when none

  // The match's submitted score is in it, with what it was made of.
  bool HasScore() const { return score.has_value() && (finished || endsAt == EndPoint::Submission); }
};

// The build that wrote a log: version and commit.
std::string BuildVersion();

}  // namespace daub
