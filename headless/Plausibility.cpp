#include "headless/Plausibility.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace daub {
namespace {

int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// A daub of the ball just called, while nothing else (a booster panel) asked for the tap.
bool IsReactionToNewestBall(const ReplayedTap& tap) {
  return tap.cellNumber != 0 && tap.cellNumber == tap.newestBall && tap.clockRunning && !tap.boosterPanelOpen;
}

// The value at fraction p of sorted values, between the two nearest ranks.
double Quantile(const std::vector<double>& sorted, double p) {
  const double at = p * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(at);
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

}  // namespace

std::vector<std::string> Plausibility::Judge(const InputLog& log, const std::vector<ReplayedTap>& taps,
                                             const std::vector<CalledBall>& balls) {
  std::vector<std::string> reasons;
  JudgeHeader(log, reasons);
  JudgeFrameTimes(log, reasons);
  JudgeReactions(taps, reasons);
  JudgeSearch(taps, reasons);
  JudgeCleanRun(balls, reasons);
  JudgeSimultaneousCells(taps, reasons);
  JudgeTapRate(taps, reasons);
  return reasons;
}

void Plausibility::JudgeReactions(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons) {
  int faster = 0;
  double fastest = kReactionFloorSeconds;
  for (const ReplayedTap& tap : taps) {
    if (!IsReactionToNewestBall(tap)) continue;
    const double reaction = tap.realTime - tap.newestBallRealTime;
    if (reaction >= kReactionFloorSeconds) continue;
    ++faster;
    fastest = std::min(fastest, reaction);
  }
  if (faster <= kFasterThanFloorAllowed) return;
  reasons.push_back(fmt::format(
      "{} daubs of the newest ball came sooner than {} ms after it was called (the fastest after {} ms); a "
      "person reacts no faster than {} ms",
      faster, Milliseconds(kReactionFloorSeconds), Milliseconds(fastest),
      Milliseconds(kReactionFloorSeconds)));
}

void Plausibility::JudgeSearch(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons) {
  std::vector<double> reactions;
  for (const ReplayedTap& tap : taps) {
    if (IsReactionToNewestBall(tap)) reactions.push_back(tap.realTime - tap.newestBallRealTime);
  }
  if (static_cast<int>(reactions.size()) < kReactionsJudged) return;
  std::sort(reactions.begin(), reactions.end());
  const std::size_t n = reactions.size();
  const double median = Quantile(reactions, 0.5);
  if (median < kMedianReactionFloorSeconds) {
    reasons.push_back(fmt::format(
        "the median of {} reactions to the newest ball is {} ms; finding the number on the board takes a "
        "person at least {} ms",
        n, Milliseconds(median), Milliseconds(kMedianReactionFloorSeconds)));
  }
  const auto soon = static_cast<std::size_t>(
      std::lower_bound(reactions.begin(), reactions.end(), kBestCaseSearchSeconds) - reactions.begin());
  if (static_cast<double>(soon) > kShareFasterThanSearchAllowed * static_cast<double>(n)) {
    reasons.push_back(fmt::format(
        "{} of {} reactions to the newest ball came sooner than {} ms; a person's search is that quick for "
        "at most {}% of them",
        soon, n, Milliseconds(kBestCaseSearchSeconds), std::lround(kShareFasterThanSearchAllowed * 100)));
  }
  const double spread = Quantile(reactions, 0.75) - Quantile(reactions, 0.25);
  if (static_cast<int>(n) >= kSpreadReactionsJudged && spread < kReactionSpreadFloorSeconds) {
    reasons.push_back(fmt::format(
        "the middle half of {} reactions to the newest ball spans {} ms; a person's spans at least {} ms", n,
        Milliseconds(spread), Milliseconds(kReactionSpreadFloorSeconds)));
  }
}

void Plausibility::JudgeCleanRun(const std::vector<CalledBall>& balls, std::vector<std::string>& reasons) {
  if (static_cast<int>(balls.size()) - 1 < kCleanRunCalls) return;  // the last left out
  int onBoard = 0;
  for (auto ball = balls.begin(); ball + 1 != balls.end(); ++ball) {
    if (!ball->onBoard) continue;
    ++onBoard;
    // A miss or a slow reaction: a person's.
    if (!ball->newestDaubTime || *ball->newestDaubTime - ball->realTime > kSlowReactionSeconds) return;
  }
  if (onBoard < kReactionsJudged) return;
  reasons.push_back(fmt::format(
      "all {} balls on the boards, of {} called before the last, were daubed within {} ms while newest; a "
      "person misses or lapses now and then",
      onBoard, balls.size() - 1, Milliseconds(kSlowReactionSeconds)));
}

void Plausibility::JudgeSimultaneousCells(const std::vector<ReplayedTap>& taps,
                                          std::vector<std::string>& reasons) {
  // Taps of one frame share its moment exactly.
  std::map<double, int> cellsAt;
  for (const ReplayedTap& tap : taps) {
    if (tap.cellNumber != 0) ++cellsAt[tap.realTime];
  }
  int most = 0;
  int severalFrames = 0;
  for (const auto& [time, cells] : cellsAt) {
    most = std::max(most, cells);
    if (cells > 1) ++severalFrames;
  }
  if (most > kCellsInOneFrameAllowed) {
    reasons.push_back(fmt::format("{} board cells were tapped in one frame; a hand taps at most {} at once",
                                  most, kCellsInOneFrameAllowed));
  }
  if (severalFrames > kFramesWithSeveralCellsAllowed) {
    reasons.push_back(
        fmt::format("in {} frames several board cells were tapped at once; more than {} is no hand",
                    severalFrames, kFramesWithSeveralCellsAllowed));
  }
}

void Plausibility::JudgeTapRate(const std::vector<ReplayedTap>& taps, std::vector<std::string>& reasons) {
  // The most taps within any one second, taps being in time order.
  std::size_t first = 0;
  std::size_t most = 0;
  for (std::size_t last = 0; last < taps.size(); ++last) {
    while (taps[last].realTime - taps[first].realTime >= 1.0) ++first;
    most = std::max(most, last - first + 1);
  }
  if (most > static_cast<std::size_t>(kTapsPerSecondAllowed)) {
    reasons.push_back(fmt::format("{} taps came within one second; no hand taps more than {} a second", most,
                                  kTapsPerSecondAllowed));
  }
}

void Plausibility::JudgeHeader(const InputLog& log, std::vector<std::string>& reasons) {
  if (!log.start.time) {
    reasons.push_back("the header has no engine clock; every real match starts from one");
    return;
  }
  const Time& t = *log.start.time;
  const double times[] = {t.time, t.unscaledTime, static_cast<double>(t.timeSinceLevelLoad),
                          static_cast<double>(t.deltaTime), static_cast<double>(t.unscaledDeltaTime)};
  if (std::any_of(std::begin(times), std::end(times), [](double v) { return !std::isfinite(v) || v < 0; })) {
    reasons.push_back("the header's engine clock holds a negative or endless time");
    return;
  }
  if (!(t.timeScale > 0 && t.timeScale <= 1))
    reasons.push_back(
        fmt::format("the header's time scale is {}; the game only ever slows time", t.timeScale));
  // Start-up takes frames before any match can begin.
  if (t.frameCount < 1) reasons.push_back(fmt::format("the header's frame count is {}", t.frameCount));
  const double frames = static_cast<double>(t.frameCount);
  if (t.unscaledTime > frames * kLongestFrameSeconds + kLongestFrameSeconds ||
      frames > t.unscaledTime / kShortestFrameSeconds + 1) {
    reasons.push_back(fmt::format("the header's {} frames in {:.3f} s is a frame rate no device runs at",
                                  t.frameCount, t.unscaledTime));
  }
  if (t.time > t.unscaledTime + 1e-3 || static_cast<double>(t.timeSinceLevelLoad) > t.time + 1e-3)
    reasons.push_back("the header's game time runs ahead of real time");
}

void Plausibility::JudgeFrameTimes(const InputLog& log, std::vector<std::string>& reasons) {
  std::size_t outside = 0;
  float shortest = 0;
  float longest = 0;
  for (const float dt : log.frameTimes) {
    if (dt >= kShortestFrameSeconds && dt <= kLongestFrameSeconds) continue;
    if (outside++ == 0) shortest = longest = dt;
    shortest = std::min(shortest, dt);
    longest = std::max(longest, dt);
  }
  if (outside == 0) return;
  reasons.push_back(fmt::format("{} {} from {:.4f} to {:.4f} s; real frames last from {} to {} s", outside,
                                outside == 1 ? "frame lasts" : "frames last", shortest, longest,
                                kShortestFrameSeconds, kLongestFrameSeconds));
}

}  // namespace daub
