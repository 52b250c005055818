// What a bot sees and how it touches: the state a player reads off the screen (the called
// balls, the numbers and daubs on the boards, whether the bingo button is lit, the booster slots
// and panels, the clock) and taps at screen points, queued for the next frame's input phase.
// Objects are looked up once per game scene and held by handle.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class BingoBoardController;
class BingoButtonController;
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

  // Call before each decision: notices a new game scene and the newly called numbers.
  void Refresh();

  Engine& GetEngine() const { return engine_; }
  // A player's clock: unscaled seconds since start-up.
  double Now() const;
  std::int64_t Frame() const;
  Vec2 ScreenSize() const;

  // The match.
  bool InGame() const { return inGame_; }
  bool InputOn() const;
  bool IntroShown() const;
  bool GameOverShown() const;
  bool SettingsShown() const;
  bool ClockStarted() const;
  bool Finished() const;
  int GameMode() const;
  int ActiveBoard() const;
  float RemainingTime() const;

  // The balls.
  int CalledCount() const;
  bool IsCalled(int number) const { return number >= 1 && number <= 75 && called_[number]; }
  int NewestBall() const;

  // The boards (only those shown).
  int BoardCount() const { return static_cast<int>(boards_.size()); }
  bool BoardShown(int board) const;
  Board Cells(int board) const;
  SceneObject* CellObject(int board, int index) const;
  // Patterns already counted on a board (its cells show the found-pattern look).
  int PatternsCounted(int board) const;
  // Patterns complete on the board's daubs, counted or not.
  int PatternsComplete(int board) const;
  // Daubs recorded on a board so far (cheap: a bot's cue that the board changed).
  int DaubCount(int board) const;
  // Cell index of a number on a board, or -1.
  int CellOf(int board, int number) const;

  // The bingo button and the boosters.
  bool BingoLit() const;
  bool SlotHasBooster(int slot) const;
  int SlotKind(int slot) const;
  int SlotCount() const;
  bool DaubAnywhereOpen() const;
  bool ExtraBallOpen() const;
  bool DaubNowOpen() const;
  int DaubNowNumber() const;
  std::vector<int> ExtraBallCandidates() const;

  // Objects by their scene names; null when absent or not active in hierarchy.
  SceneObject* Find(const std::string& name) const;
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
  struct CellRef {
    Handle<SceneObject> object;
    Handle<BingoButtonController> controller;
    Handle<Button> button;
  };
  struct BoardRef {
    Handle<BingoBoardController> controller;
    Handle<SceneObject> object;
    std::array<CellRef, kCells> cells;
    bool cellsFound = false;  // a board gathers its cells a moment after the scene opens
  };
  void Rescan();
  void FindCells(BoardRef& board);

  Engine& engine_;
  bool inGame_ = false;
  Handle<GameManager> gameManager_;
  std::map<std::string, std::vector<Handle<SceneObject>>> named_;
  std::vector<BoardRef> boards_;
  std::array<bool, 76> called_{};
  std::size_t calledSeen_ = 0;
  int tapsQueued_ = 0;
};

}  // namespace daub
