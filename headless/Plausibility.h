// Whether a person could have played a recorded match: a log can re-play to its own score and
// still be a script's work. Judged from what the replay saw each tap do and from the log's
// header and frame times. The figures are named here so that a platform can tune them; the
// README lists them.
#pragma once

#include <string>
#include <vector>

#include "headless/LogReplay.h"
#include "replay/InputLog.h"

namespace daub {

class Plausibility {
 public:
  // Simple visual reaction times of healthy adults average roughly 190-250 ms (Kosinski, "A
  // Literature Review on Reaction Time", Clemson University, 2008; Welford, "Reaction Times",
  // 1980), and athletics takes any start within 100 ms of the gun as anticipation, not reaction
  // (World Athletics Technical Rules, 16.6). Finding the ball's number on a card and tapping it
  // is a choice reaction and slower still, so a daub of the newest ball sooner than this after
  // it was called was not a reaction to it.
  static constexpr double kReactionFloorSeconds = 0.100;
  // A lucky anticipation now and then is human; this many are forgiven in one match.
  static constexpr int kFasterThanFloorAllowed = 2;
  // Two fingers can land in the same frame by chance; three cells at once, or many such frames,
  // cannot be a hand.
  static constexpr int kCellsInOneFrameAllowed = 2;
  static constexpr int kFramesWithSeveralCellsAllowed = 3;
  // Finger-tapping tests measure about 5-7 taps a second for one finger of a healthy adult
  // (Halstead-Reitan finger tapping norms); two thumbs together stay under this many.
  static constexpr int kTapsPerSecondAllowed = 15;
  // Frame times a real device gives: the desktop loop never reports more than 0.25 s for a frame,
  // and no display refreshes faster than 1000 times a second.
  static constexpr double kShortestFrameSeconds = 0.001;
  static constexpr double kLongestFrameSeconds = 0.25;

  // The reasons the match could not have been played by a person; empty when it could.
  static std::vector<std::string> Judge(const InputLog& log, const std::vector<ReplayedTap>& taps);

 private:
  static void JudgeReactions(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeSimultaneousCells(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeTapRate(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeHeader(const InputLog& log, std::vector<std::string>& reasons);
  static void JudgeFrameTimes(const InputLog& log, std::vector<std::string>& reasons);
};

}  // namespace daub
