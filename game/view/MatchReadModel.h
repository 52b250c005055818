// What the open match looks like to those who only read it (the bots, the driver's state reply,
// the replay snapshot, the invariant checker, the HUD's extras): one plain copy of the game's
// state, kept by MatchReadModelWriter: out of date at the end of every frame (after its routines,
// timers, tweens and services), filled at the first read after that, so every reader between two
// frames sees the frame's end. Outside the game scene there is none (Current() is null).
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "game/match/PlatformShowResult.h"

namespace daub {

class SceneObject;

struct MatchReadModel {
  static constexpr int kCells = 25;
  static constexpr int kCentreCell = 12;

  // The model of the open match, or null outside the game scene. The game marks it out of date at
  // the end of every frame and it is filled again at the first read after that: a frame that no
  // one reads (most frames of a simulated match that no bot watches) costs one store.
  static const MatchReadModel* Current() {
    if (stale) [[unlikely]]
      refill();
    return current;
  }
  static inline const MatchReadModel* current = nullptr;
  static inline bool stale = false;          // set by the game; only while `current` is set
  static inline void (*refill)() = nullptr;  // fills `current` and clears `stale`

  std::uint64_t serial = 0;  // a new one for each game scene

  struct Match {
    int gameMode = 0;
    int activeBoardID = 0;
    bool gameIsStarted = false;
    bool gameIsFinished = false;
    bool gameIsPaused = false;
    bool pauseTimerOnTopBall = false;
    float extraTime = 0;
    float totalDecisionTime = 0;
    float actualStartTime = 0;
    float remainingTime = 0;
    int maxTime = 0;
    PlatformShowResult callback = PlatformShowResult::None;
    bool isClickSubmitScoreBtn = false;
    bool isZGame = false;
    int zGameCounter = 0;
    bool adConditionMathced = false;
    std::vector<bool> firedTimerPopups;
    bool hasClock = false;  // the clock text exists
    std::string clockText;
    bool managerOpen = false;  // the match manager lives: the fields from remainingTime on are its
  } match;

  struct Panels {
    bool intro = false;
    bool countdown = false;  // until "Go" has faded out
    bool gameOver = false;
    bool settings = false;
    bool grid = false;  // the numbers grid
    bool hasBingoButton = false;
    int bingoButtonStatus = 0;  // the bingo button's look: 1 is lit
  } panels;

  struct Balls {
    std::vector<int> called;  // in calling order, newest last
    std::bitset<76> isCalled;
    int newest = 0;  // 0 before the first call
    int ballSpawnerCounter = 0;
    bool timerOnLastBallIsEnabled = false;
    bool hasNewest = false;  // the newest ball's object lives
    float newestRemainingTimePercent = 0;
  } balls;

  struct Board {
    bool present = false;  // the board object lives with its controller
    bool shown = false;    // active in hierarchy
    bool activeSelf = false;
    int boardID = 0;
    bool cellsFound = false;  // the board has gathered its 25 cells
    std::array<Handle<SceneObject>, kCells> cells{};
    std::array<int, kCells> numbers{};  // 0 where a cell has no number
    std::uint32_t daubed = 0;           // daubed cells as bits; the free centre only once daubed
    std::uint32_t tappable = 0;         // cells whose button takes a tap now
    std::vector<int> daubs;             // the daubed cells in daub order, -1 for a cell that is gone
    int patternsCounted = 0;            // paid for already (savedFoundBingoPatterns)
    int patternsComplete = 0;           // complete on the daubs, counted or not
    std::vector<int> freeNumbers;       // the column numbers not on the board
    bool Daubed(int cell) const { return cell == kCentreCell || (daubed >> cell & 1u) != 0; }
    bool Tappable(int cell) const { return (tappable >> cell & 1u) != 0; }
    bool BingoReady() const { return patternsComplete > patternsCounted; }
  };
  std::vector<Board> boards;  // every board slot of the scene, shown or not

  struct Slot {
    bool present = false;
    bool hasAlreadyBooster = false;
    int associatedID = -1;
    bool dimmed = false;
  };
  struct Boosters {
    bool present = false;  // the booster manager is open
    float boosterBallFillAmount = 0;
    bool isDoubleScoreEnabled = false;
    bool isDaubAnywhereEnabled = false;
    bool isExtraBallEnabled = false;
    bool isDaubNowEnabled = false;
    std::vector<Slot> slots;  // slot order
    std::vector<int> readyToUseBoosterIDs;
    std::vector<int> freeToSelectBoosterIDs;
    int daubNowNumber = 0;
    std::vector<int> extraBallCandidates;  // while the extra-ball panel's controller lives
    bool AnyPanelOpen() const { return isDaubAnywhereEnabled || isExtraBallEnabled || isDaubNowEnabled; }
  } boosters;

  struct Ledger {
    std::int32_t total = 0;       // the total worked out from the counters
    std::int32_t totalScore = 0;  // the total as last awarded
    std::int32_t gameScore = 0;
    std::int32_t numberOfCorrectNormalDaubs = 0;
    std::int32_t numberOfCorrectFastDaubs = 0;
    std::int32_t numberOfCorrectPerfectDaubs = 0;
    std::int32_t speedyDaubsScore = 0;
    std::int32_t foundBingoPatterns = 0;
    std::int32_t foundMultipleBingoPatternsAtOnce = 0;
    std::int32_t noOfBonusBoosters = 0;
    std::int32_t bonusBoosterScore = 0;
    std::int32_t noOfDaubPenalties = 0;
    std::int32_t noOfIncorrectBingoChecks = 0;
    std::int32_t noOfBlackouts = 0;
  } ledger;
};

}  // namespace daub
