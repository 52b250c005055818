// What a bot sees and how it touches: the state a player reads off the screen (the called
// balls, the numbers and daubs on the boards, whether the bingo button is lit, the booster slots
// and panels, the clock), read from the match's read model, and taps at screen points, queued
// for the next frame's input phase. The model is written once a frame, so between Refresh and
// the frame's step (taps only queue) every answer stays what it was.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/view/MatchReadModel.h"

namespace daub {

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

  // Call before each decision: notices a new game scene and the newly called numbers. Every
  // answer below holds until the next frame runs: taps only queue.
  void Refresh();

  Engine& GetEngine() const { return engine_; }
  // A player's clock: unscaled seconds since start-up.
  double Now() const;
  std::int64_t Frame() const;
  Vec2 ScreenSize() const;

  // The match.
  bool InGame() const {
    Look();
    return inGame_;
  }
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
  bool IsCalled(int number) const;
  int NewestBall() const;

  // The boards (only those shown); none outside the game scene.
  int BoardCount() const {
    Look();
    return inGame_ ? boardCount_ : 0;
  }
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
  // The first slots' kinds as SlotKind gives them, -1 past the last slot; the slots there are.
  template <std::size_t N>
  int SlotKinds(std::array<int, N>& kinds) const;
  bool AnySlotHasBooster() const;
  bool DaubAnywhereOpen() const;
  bool ExtraBallOpen() const;
  bool DaubNowOpen() const;
  int DaubNowNumber() const;
  bool AnyPanelOpen() const;
  std::vector<int> ExtraBallCandidates() const;

  // What a bot checks first every frame, read in one go: the handles behind it are checked once
  // for all of it, not once a question. Each field is what its question above answers (a board
  // not shown has 0 daubs; outside the match every flag is false).
  struct Glance {
    bool inputOn = false;
    bool gameOver = false;       // GameOverShown
    bool intro = false;          // IntroShown
    bool finished = false;       // Finished
    bool panelOpen = false;      // AnyPanelOpen
    bool bingoLit = false;       // BingoLit
    bool anyBooster = false;     // AnySlotHasBooster
    int called = 0;              // CalledCount
    int active = 0;              // ActiveBoard
    std::array<int, 2> daubs{};  // DaubCount of the first two boards
  };
  // Inline in full: it is read every frame.
  [[gnu::always_inline]] Glance GlanceNow() const;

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
  using Model = MatchReadModel;
  static std::size_t Index(int i) { return static_cast<std::size_t>(i); }
  bool HasBoard(int board) const { return board >= 0 && board < BoardCount(); }
  bool InsideScreen(Vec2 point) const;
  void Rescan() const;
  // The model is looked up at the first question after Refresh, so a bot that asks nothing (the
  // idle one) costs the match no copy of it.
  void Look() const {
    if (!looked_) [[unlikely]]
      LookNow();
  }
  void LookNow() const;
  // In the game scene with its model (the gate of every match question).
  bool InMatch() const {
    Look();
    return model_ != nullptr;
  }
  // The board's model when it is one of the scene's, else null.
  const Model::Board* BoardAt(int board) const {
    return HasBoard(board) ? &model_->boards[Index(board)] : nullptr;
  }
  const std::vector<Model::Slot>& Slots() const;

  Engine& engine_;
  mutable bool looked_ = false;  // since the last Refresh
  mutable bool inGame_ = false;
  mutable const Model* model_ = nullptr;  // while in the game scene
  mutable std::uint64_t modelSerial_ = 0;
  mutable std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> named_;
  mutable int boardCount_ = 0;
  int tapsQueued_ = 0;
};

// The questions asked every frame, inline: each is a load or two of the model.

inline double BotView::Now() const { return engine_.GetTime().unscaledTime; }
inline std::int64_t BotView::Frame() const { return engine_.GetTime().frameCount; }
inline bool BotView::InputOn() const { return engine_.Input().Enabled(); }
inline bool BotView::IntroShown() const { return InMatch() && model_->panels.intro; }
inline bool BotView::GameOverShown() const { return InMatch() && model_->panels.gameOver; }
inline bool BotView::SettingsShown() const { return InMatch() && model_->panels.settings; }
inline bool BotView::ClockStarted() const { return InMatch() && model_->match.gameIsStarted; }
inline bool BotView::Finished() const { return InMatch() && model_->match.gameIsFinished; }
inline int BotView::GameMode() const { return InMatch() ? model_->match.gameMode : 0; }
inline int BotView::ActiveBoard() const { return InMatch() ? model_->match.activeBoardID : 0; }
inline float BotView::RemainingTime() const { return InMatch() ? model_->match.remainingTime : 0; }
inline int BotView::CalledCount() const {
  return InMatch() ? static_cast<int>(model_->balls.called.size()) : 0;
}
inline bool BotView::IsCalled(int number) const {
  return InMatch() && number >= 1 && number <= 75 && model_->balls.isCalled.test(Index(number));
}
inline int BotView::NewestBall() const { return InMatch() ? model_->balls.newest : 0; }

inline int BotView::DaubCount(int board) const {
  const Model::Board* b = BoardAt(board);
  return b != nullptr && b->present ? static_cast<int>(b->daubs.size()) : 0;
}

inline bool BotView::BingoLit() const {
  return InMatch() && model_->panels.hasBingoButton && model_->panels.bingoButtonStatus == 1;
}

inline const std::vector<MatchReadModel::Slot>& BotView::Slots() const {
  static const std::vector<Model::Slot> none;
  return InMatch() ? model_->boosters.slots : none;
}

inline int BotView::SlotCount() const { return static_cast<int>(Slots().size()); }

inline bool BotView::SlotHasBooster(int slot) const {
  const auto& slots = Slots();
  return slot >= 0 && slot < static_cast<int>(slots.size()) && slots[Index(slot)].hasAlreadyBooster;
}

inline int BotView::SlotKind(int slot) const {
  const auto& slots = Slots();
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return -1;
  return slots[Index(slot)].hasAlreadyBooster ? slots[Index(slot)].associatedID : -1;
}

template <std::size_t N>
int BotView::SlotKinds(std::array<int, N>& kinds) const {
  kinds.fill(-1);
  const auto& slots = Slots();
  const std::size_t n = std::min(N, slots.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (slots[i].hasAlreadyBooster) kinds[i] = slots[i].associatedID;
  }
  return static_cast<int>(slots.size());
}

inline bool BotView::AnySlotHasBooster() const {
  return std::any_of(Slots().begin(), Slots().end(),
                     [](const Model::Slot& s) { return s.hasAlreadyBooster; });
}

inline bool BotView::DaubAnywhereOpen() const { return InMatch() && model_->boosters.isDaubAnywhereEnabled; }
inline bool BotView::ExtraBallOpen() const { return InMatch() && model_->boosters.isExtraBallEnabled; }
inline bool BotView::DaubNowOpen() const { return InMatch() && model_->boosters.isDaubNowEnabled; }
inline int BotView::DaubNowNumber() const { return InMatch() ? model_->boosters.daubNowNumber : 0; }
inline bool BotView::AnyPanelOpen() const { return InMatch() && model_->boosters.AnyPanelOpen(); }

inline BotView::Glance BotView::GlanceNow() const {
  Glance g;
  g.inputOn = InputOn();
  if (!InMatch()) return g;
  g.gameOver = model_->panels.gameOver;
  g.intro = model_->panels.intro;
  g.finished = model_->match.gameIsFinished;
  g.panelOpen = model_->boosters.AnyPanelOpen();
  g.bingoLit = BingoLit();
  g.anyBooster = AnySlotHasBooster();
  g.called = CalledCount();
  g.active = ActiveBoard();
  g.daubs = {DaubCount(0), DaubCount(1)};
  return g;
}

}  // namespace daub
