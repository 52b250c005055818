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

class Image;
class SceneObject;
class Text;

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
    bool present = false;  // the match manager is open: the fields from remainingTime on are its
  } match;

  struct Panels {
    bool intro = false;
    bool countdown = false;  // until "Go" has faded out
    bool gameOver = false;
    bool settings = false;
    bool grid = false;  // the numbers grid
    bool hasBingoButton = false;
    int bingoButtonStatus = 0;  // the bingo button's look: 1 is lit
    std::string patternSprite;  // what a cell wears once in a found pattern (on Refresh() only)
  } panels;

  struct Balls {
    std::vector<int> called;  // in calling order, newest last
    std::bitset<76> isCalled;
    int newest = 0;  // 0 before the first call
    int ballSpawnerCounter = 0;
    bool timerOnLastBallIsEnabled = false;
    bool hasNewest = false;  // the newest ball's object lives
    float newestRemainingTimePercent = 0;
    bool present = false;  // the ball generator is open
    struct Spawned {
      int number = 0;
      int positionIndex = 0;
      Handle<SceneObject> object;  // empty once the ball is gone
    };
    std::vector<Spawned> spawned;  // every ball spawned, in calling order (on Refresh() only)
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
    Handle<SceneObject> object;
    std::array<int, 5> freeColumnSizes{};  // freeNumbers' share of each column, B to O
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
    // The booster panels as the player sees them, and their clocks (on Refresh() only).
    bool daubNowShown = false;
    bool selectExtraBallShown = false;
    bool daubAnywhereShown = false;
    bool hasDaubNowPanel = false;  // the panel object carries its controller
    float daubNowRemainingTimePercent = 0;
    float daubNowTime = 0;
    bool hasSelectExtraBallPanel = false;
    int selectExtraBallFreeNumber = 0;  // how many candidates the panel offers
    float selectExtraBallDecisionTime = 0;
    float daubAnywhereDecisionTime = 0;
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
    bool present = false;  // the score manager is open
  } ledger;

  // The objects the match shows itself on, for readers that report the screen (the driver reads
  // their texts, fills and visibility through them); empty where there is none. Filled on
  // Refresh() only, like the other parts only such a reader needs: not worth their cost a frame.
  struct Screen {
    Handle<Text> score;
    Handle<Image> boosterBar;
    Handle<Image> doubleScoreBar;
    Handle<SceneObject> fullText;     // the booster bar's "full" sign
    Handle<SceneObject> doubleScore;  // the double score sign
    Handle<Image> daubNowCircle;
    Handle<Text> selectExtraBallTimer;
    Handle<Text> daubAnywhereTimer;
    bool hasGameover = false;  // the game-over panel's controller lives
    struct Gameover {
      Handle<Text> themeNameUI;
      Handle<Text> noOfCorrectDaubtsUI;
      Handle<Text> noOfCorrectDaubtsScoreUI;
      Handle<Text> noOfSpeedBonusUI;
      Handle<Text> noOfSpeedBonusScoreUI;
      Handle<Text> noOfFoundBingoPatternsUI;
      Handle<Text> noOfFoundBingoPatternsScoreUI;
      Handle<Text> noOfMultipleBingosUI;
      Handle<Text> noOfMultipleBingosScoreUI;
      Handle<Text> noBonusBoosterUI;
      Handle<Text> bonusBoosterScoreUI;
      Handle<Text> noOfPenaltiesUI;
      Handle<Text> noOfPenaltiesScoreUI;
      Handle<Text> noOfBlackoutUI;
      Handle<Text> noOfBlackoutScoreUI;
      Handle<Text> totalScoreUI;
      Handle<Text> scoreGapUI;
    } gameover;
  } screen;

  // The open match's model filled from the game now, in full (whatever the change counts say)
  // and with the parts marked "on Refresh() only", or null outside the game scene: for a reader
  // between two frames' ends (the driver's tap and state reply, the recorder's snapshot in the
  // middle of a frame's services). The frame's end writes it again.
  static const MatchReadModel* Refresh() { return refresher != nullptr ? refresher() : nullptr; }
  static inline const MatchReadModel* (*refresher)() = nullptr;
};

}  // namespace daub
