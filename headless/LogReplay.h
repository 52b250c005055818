// Plays a recorded match again, headless: the same start, the same frame times, every tap at
// its frame (queued for the input phase or dispatched between frames, as recorded), every
// development key. Notes each tap whose effect differs from the recorded one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "headless/MatchOutcome.h"
#include "replay/InputLog.h"

namespace daub {

// One tap as the replay saw it land, for judging whether a person could have made it.
struct ReplayedTap {
  double realTime = 0;            // real seconds since start-up when it was dispatched
  int cellNumber = 0;             // the number of the board cell whose button took it; 0 otherwise
  int newestBall = 0;             // the newest called number at that moment; 0 before the first
  double newestBallRealTime = 0;  // when that ball was called, in real seconds
  bool boosterPanelOpen = false;  // a booster panel (Daub Anywhere, extra ball, Daub Now) was open
  bool clockRunning = false;      // the match had started and was not finished
};

// One called ball as the replay saw it: when it came, whether a player had a cell for it, and
// whether one was daubed before the next ball replaced it.
struct CalledBall {
  int number = 0;
  double realTime = 0;                   // real seconds since start-up when it was called
  bool onBoard = false;                  // a board in play, the one in view or the other, had its number open
  std::optional<double> newestDaubTime;  // the first daub of its number while it was the newest ball
};

struct ReplayOutcome {
  MatchOutcome match;
  std::vector<ReplayedTap> taps;  // every dispatched tap, in order
  std::vector<CalledBall> balls;  // every called ball, in call order
  // "tap 12 (frame 340): recorded Canvas/.../Button_7, replayed nothing", in order.
  std::vector<std::string> tapDifferences;
};

class LogReplay {
 public:
  static ReplayOutcome Run(const InputLog& log);
};

}  // namespace daub
