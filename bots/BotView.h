// What a bot sees and how it touches: the state a player reads off the screen (the called
// balls, the numbers and daubs on the boards, whether the bingo button is lit, the booster slots
// and panels, the clock) and taps at screen points, queued for the next frame's input phase.
// Objects are looked up once per game scene and held by handle; what the handles resolve to is
// kept while no handle was untracked since (Tracked::UntrackCount), and the flags a bot asks
// every frame are read once in Refresh, so a question costs a load.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class BingoBoardController;
class BingoButtonController;
class BoosterButtonController;
class BoosterController;
class Button;
class Engine;
class GameManager;
class SceneObject;

class BotView {
 public:
  static constexpr int kCells = 25;

  struct Cell {
    int index = 0;
    int number = 0;
    bool daubed = false;    // daubed (or the free centre)
    bool tappable = false;  // its button takes a tap now
  };
  using Board = std::array<Cell, kCells>;

  explicit BotView(Engine& engine);

  // Call before each decision: notices a new game scene and the newly called numbers, and reads
  // the frame's flags. Every answer below holds until the next frame runs: taps only queue.
  void Refresh();

  Engine& GetEngine() const { return engine_; }
  // A player's clock: unscaled seconds since start-up.
  double Now() const { return Seen().now; }
  std::int64_t Frame() const { return Seen().frame; }
  Vec2 ScreenSize() const;

  // The match.
  bool InGame() const { return inGame_; }
  bool InputOn() const { return Seen().inputOn; }
  bool IntroShown() const { return Seen().intro; }
  bool GameOverShown() const { return Seen().gameOver; }
  bool SettingsShown() const;
  bool ClockStarted() const { return Seen().clockStarted; }
  bool Finished() const { return Seen().finished; }
  int GameMode() const { return Seen().gameMode; }
  int ActiveBoard() const { return Seen().activeBoard; }
  float RemainingTime() const { return Seen().remainingTime; }

  // The balls.
  int CalledCount() const { return Seen().called; }
  bool IsCalled(int number) const { return number >= 1 && number <= 75 && called_[number]; }
  int NewestBall() const { return Seen().newestBall; }

  // The boards (only those shown); none outside the game scene.
  int BoardCount() const { return inGame_ ? boardCount_ : 0; }
  bool BoardShown(int board) const;
  Board Cells(int board) const;
  SceneObject* CellObject(int board, int index) const;
  // Patterns already counted on a board (its cells show the found-pattern look).
  int PatternsCounted(int board) const;
  // Patterns complete on the board's daubs, counted or not.
  int PatternsComplete(int board) const;
  // Daubs recorded on a board so far (cheap: a bot's cue that the board changed).
  int DaubCount(int board) const { return HasBoard(board) ? (Seen(), boards_[Index(board)].daubs) : 0; }
  // Cell index of a number on a board, or -1.
  int CellOf(int board, int number) const;

  // The bingo button and the boosters.
  bool BingoLit() const { return Seen().bingoLit; }
  bool SlotHasBooster(int slot) const { return slot >= 0 && slot < SlotCount() && slots_[Index(slot)].has; }
  int SlotKind(int slot) const { return SlotHasBooster(slot) ? slots_[Index(slot)].kind : -1; }
  int SlotCount() const { return Seen().slotCount; }
  bool AnySlotHasBooster() const { return Seen().anyStacked; }
  bool DaubAnywhereOpen() const { return Seen().daubAnywhere; }
  bool ExtraBallOpen() const { return Seen().extraBall; }
  bool DaubNowOpen() const { return Seen().daubNow; }
  int DaubNowNumber() const { return Seen().daubNowNumber; }
  bool AnyPanelOpen() const {
    const Glance& g = Seen();
    return g.daubAnywhere || g.extraBall || g.daubNow;
  }
  std::vector<int> ExtraBallCandidates() const;

  // Objects by their scene names; null when absent or not active in hierarchy.
  SceneObject* Find(std::string_view name) const;
  // Whether a button on the object (or its nearest ancestor with one) would take a tap.
  static bool Tappable(const SceneObject& object);

  // Where a finger touches an object.
  Vec2 Centre(const SceneObject& object) const;
  bool OnScreen(const SceneObject& object) const;
  // A tap at its centre lands on it (nothing drawn over it).
  bool Reachable(const SceneObject& object) const;
  // Every button drawn on screen whose centre can be reached (the monkey's targets).
  std::vector<SceneObject*> VisibleButtons() const;

  // Taps, dispatched at the next frame's input phase in the order queued.
  bool Tap(const SceneObject& object);
  void TapAt(Vec2 point);
  int TapsQueued() const { return tapsQueued_; }

 private:
  // The frame's flags, as Refresh read them.
  struct Glance {
    double now = 0;
    std::int64_t frame = 0;
    bool inputOn = false;
    bool intro = false;
    bool gameOver = false;
    bool clockStarted = false;
    bool finished = false;
    bool bingoLit = false;
    bool daubAnywhere = false;
    bool extraBall = false;
    bool daubNow = false;
    int gameMode = 0;
    int activeBoard = 0;
    int daubNowNumber = 0;
    int called = 0;
    int newestBall = 0;
    int slotCount = 0;
    bool anyStacked = false;  // some slot holds a booster
    float remainingTime = 0;
  };
  struct Slot {
    const BoosterButtonController* now = nullptr;  // resolved
    bool has = false;
    int kind = -1;
  };
  struct CellRef {
    Handle<SceneObject> object;
    Handle<BingoButtonController> controller;
    Handle<Button> button;
  };
  // What a cell's handles resolved to at the last look.
  struct CellNow {
    SceneObject* object = nullptr;
    const BingoButtonController* controller = nullptr;
    const Button* button = nullptr;
  };
  struct BoardRef {
    Handle<BingoBoardController> controller;
    Handle<SceneObject> object;
    std::array<CellRef, kCells> cells;
    bool cellsFound = false;  // a board gathers its cells a moment after the scene opens
    // Resolved again after any untrack.
    const BingoBoardController* controllerNow = nullptr;
    const SceneObject* objectNow = nullptr;
    std::array<CellNow, kCells> cellsNow{};
    int daubs = 0;  // read each frame
    // The daubed cells as bits, kept up with the board's daub list: while the list only grows,
    // only its new entries are matched; any other change matches it all again.
    std::uint32_t daubed = 0;
    const BingoBoardController* daubedOf = nullptr;
    std::vector<Handle<SceneObject>> daubedSeen;
  };
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  bool HasBoard(int board) const { return board >= 0 && board < BoardCount(); }
  bool InsideScreen(Vec2 point) const;
  void Rescan();
  // The frame's flags, read at the first question after Refresh.
  const Glance& Seen() const {
    if (!glanced_) [[unlikely]] {
      ReadGlance();
      glanced_ = true;
    }
    return glance_;
  }
  void ReadGlance() const;
  // The boards' and the slots' handles are resolved again after any untrack (the slots also
  // when the scene has another slot list), the cells' only when a cell is asked about.
  void ResolveBoards() const;
  void ResolveSlots() const;
  void FindCells(BoardRef& board);
  // Boards gather their cells a moment after the scene opens (a hidden one may never).
  void FindNewCells();
  // A board with its handles resolved (WithCells: its cells' too), or null when out of range.
  BoardRef* BoardNow(int board) const;
  BoardRef* WithCells(int board) const;
  // The board's daubed cells as bits (the centre not included).
  static std::uint32_t DaubedBits(BoardRef& board);

  Engine& engine_;
  bool inGame_ = false;
  mutable Glance glance_;
  mutable bool glanced_ = false;
  Handle<GameManager> gameManager_;
  const GameManager* gameManagerSeen_ = nullptr;
  std::uint64_t gameManagerCheckedAt_ = 0;
  std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> named_;
  // Mutable: the caches behind the const questions.
  mutable std::vector<BoardRef> boards_;
  int boardCount_ = 0;  // boards_.size(), asked many times a frame
  mutable std::uint64_t boardsResolvedAt_ = 0;
  mutable std::uint64_t cellsResolvedAt_ = 0;
  mutable bool boardsResolved_ = false;
  mutable bool cellsResolved_ = false;
  bool allCellsFound_ = false;
  mutable std::vector<Slot> slots_;
  mutable const BoosterController* slotsOf_ = nullptr;
  mutable std::uint64_t slotsResolvedAt_ = 0;
  mutable bool slotsResolved_ = false;
  std::array<bool, 76> called_{};
  std::size_t calledSeen_ = 0;
  int tapsQueued_ = 0;
};

}  // namespace daub
