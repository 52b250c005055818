// What a bot sees and how it touches: the state a player reads off the screen (the called
// balls, the numbers and daubs on the boards, whether the bingo button is lit, the booster slots
// and panels, the clock) and taps at screen points, queued for the next frame's input phase.
// Objects are looked up once per game scene and held by handle; what the handles resolve to is
// kept while no handle was untracked since (Tracked::UntrackCount). Nothing else is copied: a
// question reads the game's own field when asked, so a flag no bot asks for costs nothing, and
// between Refresh and the frame's step (taps only queue) every answer stays what it was.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/match/GameManager.h"

namespace daub {

class BingoButtonController;
class Button;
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
  struct Slot {
    const BoosterButtonController* now = nullptr;  // resolved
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
    std::uint64_t cellsResolvedAt = ~std::uint64_t{0};  // the boards' resolve its cells follow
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
  // In the game scene with its manager (the gate of every match question).
  bool InMatch() const;
  // The boards' and the slots' handles are resolved again after any untrack (the slots also
  // when the scene has another slot list), the cells' only when a cell is asked about.
  void ResolveBoards() const {
    if (boardsResolvedAt_ != Tracked::UntrackCount()) [[unlikely]]
      ReresolveBoards();
  }
  void ReresolveBoards() const;
  void ResolveSlots() const;
  void FindCells(BoardRef& board) const;
  // Boards gather their cells a moment after the scene opens (a hidden one may never): looked
  // for when a board is asked about, not every frame.
  void FindNewCells() const;
  // Whether in the match, with the slots' handles resolved in slots_ if so.
  bool SlotsReady() const;
  // A board with its handles resolved (WithCells: its cells' too), or null when out of range.
  BoardRef* BoardNow(int board) const;
  BoardRef* WithCells(int board) const;
  // The board's daubed cells as bits (the centre not included).
  static std::uint32_t DaubedBits(BoardRef& board);

  Engine& engine_;
  bool inGame_ = false;
  Handle<GameManager> gameManager_;
  const GameManager* gameManagerSeen_ = nullptr;
  std::uint64_t gameManagerCheckedAt_ = 0;
  std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>> named_;
  // Mutable: the caches behind the const questions.
  mutable std::vector<BoardRef> boards_;
  int boardCount_ = 0;  // boards_.size(), asked many times a frame
  // The untrack count at the last resolve; kNever before the first.
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  mutable std::uint64_t boardsResolvedAt_ = kNever;
  mutable bool allCellsFound_ = false;
  mutable std::vector<Slot> slots_;
  mutable const BoosterController* slotsOf_ = nullptr;
  mutable std::uint64_t slotsResolvedAt_ = kNever;
  // What GlanceNow reads, resolved at an untrack count from a game manager, a booster
  // controller with a slot list of a given length and two panel handles: while all of that
  // stands, every pointer here holds. Flags of slots past the last read the constant false; with
  // more slots than flags the sources never stand and each glance is asked afresh.
  static constexpr std::size_t kGlanceSlots = 4;
  static constexpr bool kHoldsNothing = false;
  struct GlanceSources {
    std::uint64_t untracks = kNever;
    const GameManager* gameManager = nullptr;
    const BoosterController* boosters = nullptr;
    std::size_t slotCount = 0;
    std::uint64_t gameOverPanel = 0;  // the handles, as HandleKey packs them
    std::uint64_t introPanel = 0;
    const SceneObject* gameOverNow = nullptr;
    const SceneObject* introNow = nullptr;
    std::array<const bool*, kGlanceSlots> slotHolds{};
    std::array<const BingoBoardController*, 2> boards{};
  };
  bool GlanceSourcesStand() const;
  // Outside the match, or with the sources changed: resolved again (or asked question by question,
  // with more slots than flags) out of line.
  Glance GlanceAfresh() const;
  Glance GlanceResolved() const;
  // A handle's value in one word, to be compared at one go.
  static std::uint64_t HandleKey(const Handle<SceneObject>& handle) {
    std::uint64_t key = 0;
    static_assert(sizeof(handle) == sizeof(key));
    std::memcpy(&key, &handle, sizeof(key));
    return key;
  }
  mutable GlanceSources glance_;
  void ResolveGlance() const;
  std::array<bool, 76> called_{};
  std::size_t calledSeen_ = 0;
  int tapsQueued_ = 0;
};

// The questions asked every frame, inline: each is a load or two of the game's own state.

inline double BotView::Now() const { return engine_.GetTime().unscaledTime; }
inline std::int64_t BotView::Frame() const { return engine_.GetTime().frameCount; }
inline bool BotView::InMatch() const { return inGame_ && GameManager::instance != nullptr; }
inline bool BotView::InputOn() const { return engine_.Input().Enabled(); }

inline bool BotView::IntroShown() const {
  if (!InMatch()) return false;
  const SceneObject* o = GameManager::instance->IntroThemePanel.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

inline bool BotView::GameOverShown() const {
  if (!InMatch()) return false;
  const SceneObject* o = GameManager::instance->gameoverPanel.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

inline bool BotView::ClockStarted() const { return InMatch() && GameManager::gameIsStarted; }
inline bool BotView::Finished() const { return InMatch() && GameManager::gameIsFinished; }
inline int BotView::GameMode() const { return GameManager::gameMode; }
inline int BotView::ActiveBoard() const { return GameManager::activeBoardID; }
inline float BotView::RemainingTime() const { return InMatch() ? GameManager::instance->remainingTime : 0; }

inline int BotView::CalledCount() const {
  return static_cast<int>(BingoNumberGenerator::spawnedNumbers.size());
}

inline int BotView::NewestBall() const {
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  return spawned.empty() ? 0 : spawned.back();
}

inline int BotView::DaubCount(int board) const {
  if (!HasBoard(board)) return 0;
  ResolveBoards();
  const BingoBoardController* c = boards_[Index(board)].controllerNow;
  return c != nullptr ? static_cast<int>(c->correctlyPressedButtons.size()) : 0;
}

inline bool BotView::BingoLit() const {
  return InMatch() && UIController::instance != nullptr && UIController::instance->BingoButtonStatus() == 1;
}

inline int BotView::SlotCount() const { return SlotsReady() ? static_cast<int>(slots_.size()) : 0; }

inline bool BotView::SlotHasBooster(int slot) const {
  if (!SlotsReady() || slot < 0 || slot >= static_cast<int>(slots_.size())) return false;
  const BoosterButtonController* b = slots_[Index(slot)].now;
  return b != nullptr && b->hasAlreadyBooster;
}

inline int BotView::SlotKind(int slot) const {
  if (!SlotsReady() || slot < 0 || slot >= static_cast<int>(slots_.size())) return -1;
  const BoosterButtonController* b = slots_[Index(slot)].now;
  return b != nullptr && b->hasAlreadyBooster ? b->associatedID : -1;
}

template <std::size_t N>
int BotView::SlotKinds(std::array<int, N>& kinds) const {
  kinds.fill(-1);
  if (!SlotsReady()) return 0;
  const std::size_t n = std::min(N, slots_.size());
  for (std::size_t i = 0; i < n; ++i) {
    const BoosterButtonController* b = slots_[i].now;
    if (b != nullptr && b->hasAlreadyBooster) kinds[i] = b->associatedID;
  }
  return static_cast<int>(slots_.size());
}

inline bool BotView::AnySlotHasBooster() const {
  if (!SlotsReady()) return false;
  for (const Slot& slot : slots_) {
    if (slot.now != nullptr && slot.now->hasAlreadyBooster) return true;
  }
  return false;
}

inline bool BotView::DaubAnywhereOpen() const {
  return InMatch() && BoosterController::isDaubAnywhereEnabled;
}
inline bool BotView::ExtraBallOpen() const { return InMatch() && BoosterController::isExtraBallEnabled; }
inline bool BotView::DaubNowOpen() const { return InMatch() && BoosterController::isDaubNowEnabled; }
inline int BotView::DaubNowNumber() const { return DaubNowPanelController::ballNumber; }
inline bool BotView::AnyPanelOpen() const { return InMatch() && BoosterController::IsAnyPanelOpen(); }

inline bool BotView::SlotsReady() const {
  if (!InMatch()) return false;
  const BoosterController* boosters = BoosterController::instance;
  // The slot list is the scene's, given when it is built: another list is read again.
  if (slotsResolvedAt_ != Tracked::UntrackCount() || slotsOf_ != boosters ||
      (boosters != nullptr && boosters->availableBoosterButtonList.size() != slots_.size())) [[unlikely]]
    ResolveSlots();
  return true;
}

inline bool BotView::GlanceSourcesStand() const {
  const GameManager* gm = GameManager::instance;
  const BoosterController* boosters = BoosterController::instance;
  return glance_.untracks == Tracked::UntrackCount() && glance_.gameManager == gm &&
         glance_.boosters == boosters &&
         (boosters == nullptr || boosters->availableBoosterButtonList.size() == glance_.slotCount) &&
         glance_.gameOverPanel == HandleKey(gm->gameoverPanel) &&
         glance_.introPanel == HandleKey(gm->IntroThemePanel);
}

inline BotView::Glance BotView::GlanceNow() const {
  if (!InMatch() || !GlanceSourcesStand()) [[unlikely]]
    return GlanceAfresh();
  return GlanceResolved();
}

inline BotView::Glance BotView::GlanceResolved() const {
  const auto shown = [](const SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); };
  const auto daubs = [](const BingoBoardController* c) {
    return c != nullptr ? static_cast<int>(c->correctlyPressedButtons.size()) : 0;
  };
  const auto& holds = glance_.slotHolds;
  const UIController* ui = UIController::instance;
  Glance g;
  g.inputOn = InputOn();
  g.gameOver = shown(glance_.gameOverNow);
  g.intro = shown(glance_.introNow);
  g.finished = GameManager::gameIsFinished;
  g.panelOpen = BoosterController::IsAnyPanelOpen();
  g.bingoLit = ui != nullptr && ui->BingoButtonStatus() == 1;
  static_assert(kGlanceSlots == 4);
  g.anyBooster = *holds[0] || *holds[1] || *holds[2] || *holds[3];
  g.called = CalledCount();
  g.active = ActiveBoard();
  g.daubs = {daubs(glance_.boards[0]), daubs(glance_.boards[1])};
  return g;
}

}  // namespace daub
