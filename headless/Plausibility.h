// Whether a person could have played a recorded match: a log can re-play to its own score and
// still be a script's work. Judged from what the replay saw each tap do, from every called ball,
// and from the log's header and frame times. The figures are named here so that a platform can
// tune them; the README lists them. A match that passes is not proven a person's: a script that
// imitates a person's timing passes too. The rule flags for review.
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
  // Frame times a real device gives: the game's frames last at most 0.1 s (RealTimeClock catches a
  // longer gap up in frames of 1/60 s; builds before it gave up to 0.25 s), and no display
  // refreshes faster than 1000 times a second.
  static constexpr double kShortestFrameSeconds = 0.001;
  static constexpr double kLongestFrameSeconds = 0.25;

  // What a whole match's reactions to the newest ball say. A reaction is a daub of the newest
  // ball's number, from its call to the tap, in real seconds (as for kReactionFloorSeconds: not
  // on a booster panel, with the clock running). Before the newest ball can be daubed a person
  // must see it, find its number on the board and tap it: a visual search, whose cost the
  // figures below take from the published studies, always at their fast end.
  //
  // Two boards: a person searches the board in view; the other is behind a tab. A daub on the
  // other board needs a switch first, so it comes later still: it is counted as a reaction like
  // any other, which only makes a match look slower, never faster, than its searches.
  //
  // The whole-match judgements wait for this many reactions (and the clean run below for this
  // many balls on the boards): fewer say too little about a player. One board holds 24 of the
  // 75 numbers, so a two-minute match of some 48 calls gives about 15. A spread measured on
  // fewer than kSpreadReactionsJudged is too often narrow by chance (the quartiles of ten
  // reactions are three apart), so the spread waits for more: a two-board match or a long one.
  static constexpr int kReactionsJudged = 10;
  static constexpr int kSpreadReactionsJudged = 20;
  // Simple visual reaction time of young adults averages about 190 ms (Kosinski 2008, after
  // Welford 1980): the time to see that something appeared and press, with nothing to find.
  static constexpr double kSimpleReactionSeconds = 0.190;
  // A number among other numbers does not pop out: such searches look at the items one by one,
  // at about 29 ms an item for a target that is there in Treisman & Gelade 1980, and at 20 to
  // 40 ms or more an item for characters among characters (a 2 among 5s) in Wolfe 1998 ("What
  // can 1 million trials tell us about visual search?"). The fast end is taken.
  static constexpr double kSearchSecondsPerCell = 0.020;
  // The ball shows its column's letter, and a column holds at most five cells (the N column four,
  // around the free centre): a person who goes straight to the column looks at (5 + 1) / 2 = 3
  // cells on average before the number, 2.5 in the N column, and at one when it is the first.
  //
  // Derived: the median reaction of a person is at least a simple reaction plus the search of
  // the column at its cheapest average, 0.190 + 2.5 * 0.020 = 0.240 s. The tap itself, an aimed
  // movement to the cell, is not counted: it is the rule's margin.
  static constexpr double kMedianReactionFloorSeconds = kSimpleReactionSeconds + 2.5 * kSearchSecondsPerCell;
  // Derived: a reaction sooner than a simple reaction plus one cell looked at, 0.190 + 0.020 =
  // 0.210 s, needs the number to be the first cell looked at in its column (one time in five,
  // one in four in the N column) and a simple reaction at or under its average (half the time).
  // So at most a quarter of a person's reactions come this soon, and more nearly one in eight.
  static constexpr double kBestCaseSearchSeconds = kSimpleReactionSeconds + kSearchSecondsPerCell;
  static constexpr double kShareFasterThanSearchAllowed = 0.25;
  // Reaction times are never narrow: their distribution is skewed, with a long slow tail, and
  // spreads with the task's difficulty (Luce 1986, "Response Times"; Whelan 2008, "Effective
  // analysis of reaction time data"). Derived: where the number stands in its column alone,
  // uniform over five cells searched at 20 ms a cell, puts the quartiles of the reactions two
  // cells apart, 2 * 0.020 = 0.040 s, before any spread of the person's own.
  static constexpr double kReactionSpreadFloorSeconds = 2 * kSearchSecondsPerCell;
  // A person's attention lapses: the psychomotor vigilance test counts a simple reaction of 500
  // ms or more as a lapse (Dinges & Powell 1985; Basner & Dinges 2011), and rested people have
  // them too. Derived: a slow reaction to the newest ball is one later than a lapse plus the
  // longest search of a column, 0.500 + 5 * 0.020 = 0.600 s.
  static constexpr double kLapseSeconds = 0.500;
  static constexpr double kSlowReactionSeconds = kLapseSeconds + 5 * kSearchSecondsPerCell;
  // A clean run is judged over a whole match of at least this many calls before the last (some
  // 48 in two minutes): a ball whose number a board in play (the one in view or the other) still
  // had open and that is not daubed while it is the newest ball is a miss; a daub of the newest
  // ball later than kSlowReactionSeconds after its call is a slow reaction. The last ball is left
  // out: the end of the match may cut its turn short. Attention lapses and the search's own slow tail
  // give a person some of either over forty calls; none at all, over at least kReactionsJudged
  // balls on the boards, is a machine's consistency.
  static constexpr int kCleanRunCalls = 40;

  // The reasons the match could not have been played by a person; empty when it could.
  static std::vector<std::string> Judge(const InputLog& log, const std::vector<ReplayedTap>& taps,
                                        const std::vector<CalledBall>& balls = {});

 private:
  static void JudgeReactions(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  // The median, the share under the best case and the spread of the reactions.
  static void JudgeSearch(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeCleanRun(const std::vector<CalledBall>& balls, std::vector<std::string>& reasons);
  static void JudgeSimultaneousCells(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeTapRate(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons);
  static void JudgeHeader(const InputLog& log, std::vector<std::string>& reasons);
  static void JudgeFrameTimes(const InputLog& log, std::vector<std::string>& reasons);
};

}  // namespace daub
