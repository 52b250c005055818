#include "headless/LogReplay.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "headless/MatchHost.h"

namespace daub {

namespace {

// Every called ball as it comes, in real seconds, by its place in the called list, and whether a
// board in play still had its number open: looked up once a ball, in its column's open numbers.
class BallCalls {
 public:
  explicit BallCalls(std::vector<CalledBall>& balls) : balls_(balls) {}
  void Follow(const Engine& engine) {
    const auto& called = BingoNumberGenerator::spawnedNumbers;
    if (called.size() < balls_.size()) balls_.clear();  // a new game scene
    while (balls_.size() < called.size()) {
      const int number = called[balls_.size()];
      balls_.push_back(
          CalledBall{number, engine.GetTime().unscaledTime, IsOpenOnABoard(number), std::nullopt});
    }
  }
  void Describe(ReplayedTap& tap) const {
    if (balls_.empty() || balls_.size() != BingoNumberGenerator::spawnedNumbers.size()) return;
    tap.newestBall = balls_.back().number;
    tap.newestBallRealTime = balls_.back().realTime;
  }
  // Keeps the first daub of the newest ball's number.
  void Note(const ReplayedTap& tap) {
    if (tap.cellNumber == 0 || tap.cellNumber != tap.newestBall) return;
    if (!balls_.back().newestDaubTime) balls_.back().newestDaubTime = tap.realTime;
  }

 private:
  // A cell a booster daubed before its number came is no longer open.
  static bool IsOpenOnABoard(int number) {
    if (GameManager::instance == nullptr || number < 1 || number > 75) return false;
    const auto& boards = GameManager::instance->availableBingoBoards;
    const std::size_t inPlay = std::min<std::size_t>(GameManager::gameMode == 2 ? 2 : 1, boards.size());
    const auto column = static_cast<std::size_t>((number - 1) / 15);
    for (std::size_t i = 0; i < inPlay; ++i) {
      const auto* board = boards[i] ? boards[i]->GetComponent<BingoBoardController>() : nullptr;
      if (board == nullptr) continue;
      const std::vector<int>* open = board->FreeNumberLists()[column];
      if (open != nullptr && std::find(open->begin(), open->end(), number) != open->end()) return true;
    }
    return false;
  }

  std::vector<CalledBall>& balls_;
};

ReplayedTap Observe(const Engine& engine, const TapResult& result, const BallCalls& calls) {
  ReplayedTap tap;
  tap.realTime = engine.GetTime().unscaledTime;
  if (result.fired != nullptr) {
    if (const auto* cell = result.fired->GetComponent<BingoButtonController>())
      tap.cellNumber = cell->numberValue;
  }
  calls.Describe(tap);
  tap.boosterPanelOpen = BoosterController::IsAnyPanelOpen();
  tap.clockRunning = GameManager::gameIsStarted && !GameManager::gameIsFinished;
  return tap;
}

TapKind KindOf(const LoggedTap& tap) { return tap.touch ? TapKind::Touch : TapKind::Exact; }
void Dispatch(Engine& engine, const LoggedTap& tap) { engine.Input().DispatchTap(tap.point, KindOf(tap)); }
void Queue(Engine& engine, const LoggedTap& tap) { engine.Input().QueueTap(tap.point, KindOf(tap)); }

}  // namespace

ReplayOutcome LogReplay::Run(const InputLog& log) {
  ReplayOutcome out;
  MatchHost host(log.start,
                 MatchHost::Options{.snapshotAtSubmission = log.endsAt == InputLog::EndPoint::Submission});
  Engine& engine = host.GetEngine();
  BallCalls calls(out.balls);
  std::size_t tapsSeen = 0;
  // Hears of a tap once the host has counted it (the host subscribed first).
  const Connection tapObserver = engine.Input().onTap.Subscribe([&](Vec2, const TapResult& result) {
    out.taps.push_back(Observe(engine, result, calls));
    calls.Note(out.taps.back());
    const std::size_t i = tapsSeen++;
    if (i >= log.taps.size()) return;
    const LoggedTap& tap = log.taps[i];
    std::optional<std::string> hit;
    if (result.fired != nullptr) hit = result.fired->Path();
    if (hit != tap.hit) {
      out.tapDifferences.push_back(fmt::format("tap {} (frame {}): recorded {}, replayed {}", i + 1,
                                               tap.frame, tap.hit.value_or("nothing"),
                                               hit.value_or("nothing")));
    }
  });
  if (!host.Begin()) return out;

  std::size_t tap = 0;
  std::size_t key = 0;
  std::size_t screen = 0;
  const auto frames = static_cast<std::int64_t>(log.frameTimes.size());
  for (std::int64_t done = 0;; ++done) {
    // What came between frame `done` and the next: taps then, a new screen, and the next frame's
    // queued input.
    while (tap < log.taps.size() && log.taps[tap].betweenFrames && log.taps[tap].frame == done)
      Dispatch(engine, log.taps[tap++]);
    while (screen < log.screens.size() && log.screens[screen].frame == done)
      engine.SetScreen(log.screens[screen++].screen);
    if (done == frames) break;
    while (tap < log.taps.size() && !log.taps[tap].betweenFrames && log.taps[tap].frame == done + 1)
      Queue(engine, log.taps[tap++]);
    while (key < log.keys.size() && log.keys[key].frame == done + 1) engine.QueueKey(log.keys[key++].key);
    host.Step(log.frameTimes[static_cast<std::size_t>(done)]);
    calls.Follow(engine);
  }
  const MatchWatcher& watcher = host.Watcher();
  out.match.finished = watcher.Finished();
  out.match.frames = watcher.Frames();
  out.match.score = watcher.SubmittedScore();
  out.match.finalState = watcher.FinalState();
  out.match.submissionFrame = watcher.SubmissionFrame();
  out.match.submissionState = watcher.SubmissionState();
  out.match.taps = host.Taps();
  out.match.boostersUsed = host.BoostersUsed();
  out.match.boostersByKind = host.BoostersUsedByKind();
  return out;
}

}  // namespace daub
