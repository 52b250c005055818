/*
 * Copies the running match out of its managers, boards and panels into one model that readers
 * query without touching the game. Awake registers a service with the engine and installs the two
 * function pointers the model calls: a stale read leads to Fill, an explicit refresh to FillAll.
 * Fill takes cheap values outright, but copies balls, boards, booster slots, timer popups and the
 * score total only when a change count, a source pointer or a compared value differs from what was
 * kept. FillAll resets those kept marks first, then adds the parts meant for readers that ask. A
 * mark added for a new part must therefore be reset in ForgetCopies as well, or a refresh could
 * keep an old copy.
 */
#include "game/view/MatchReadModelWriter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/balls/AllNumbersGrid.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/GameManager.h"
#include "game/scoring/GameoverPanelController.h"
#include "game/scoring/ScoreManager.h"

namespace daub {
namespace {

using Model = MatchReadModel;
// A cell's found-pattern sprite while no UI controller names it.
constexpr std::string_view kDefaultPatternSprite = "board/pattern";

// Activity is taken through the hierarchy, so a panel that is itself on but sits under a hidden
// parent does not count as shown. A null object counts as hidden, which lets callers pass an
// unresolved handle straight in.
bool Shown(const SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

// The cell a daubed object is, by its name, or -1 when it is gone or no cell.
int CellIndexOf(const Handle<SceneObject>& daub) {
  const SceneObject* o = daub.Get();
  const auto* cell = o != nullptr ? o->GetComponent<BingoButtonController>() : nullptr;
  return cell != nullptr ? cell->CellIndex() : -1;
}

// Copies only when the lists differ, so the model's storage is kept.
template <class T>
void CopyIfChanged(std::vector<T>& to, const std::vector<T>& from) {
  if (to != from) to = from;
}

// The clock's few characters, compared in place: asked every frame, it differs once a second.
bool SameText(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// The first component of a kind on a cell, kept in `handle` while it lives on that cell.
template <class T>
const T* OnCell(Handle<T>& handle, const SceneObject* cell) {
  // With no cell the handle is left as it was; only a living cell can replace what it holds.
  if (cell == nullptr) return nullptr;
  const T* found = handle.Get();
  // A living component is not enough: if the cell was replaced, the kept one may still live on the
  // old object, so its owner is compared too. A cell without the component is looked up again at
  // each call.
  if (found == nullptr || &found->Object() != cell) {
    handle = cell->template GetComponent<T>();
    found = handle.Get();
  }
  return found;
}

}  // namespace

// Each writer takes the next serial from a counter that outlives scenes, the first getting 1, so a
// reader can tell a new match from the last one by comparing serials.
void MatchReadModelWriter::Awake() {
  static std::uint64_t scenes = 0;
  model_.serial = ++scenes;
  open_ = this;
  // The first frame's end opens the model; every frame's end makes it out of date, and the first
  // read after that fills it (MatchReadModel::Current).
  serviceId_ = GetEngine().AddService([this](float) {
    // Fill has to come before the store below, because it ends by clearing `stale`. It runs here
    // only while no model is published; from then on a frame's end costs just the null test and
    // the store, and the copying waits for a reader.
    if (MatchReadModel::current == nullptr) Fill();
    MatchReadModel::stale = true;
  });
  // The lambdas capture nothing, as they must to become plain function pointers; they find the
  // writer through the static `open_` and do nothing once it is null. That is why OnDestroy can
  // leave both pointers installed.
  MatchReadModel::refill = [] {
    if (open_ != nullptr) open_->Fill();
  };
  MatchReadModel::refresher = []() -> const MatchReadModel* {
    if (open_ == nullptr) return nullptr;
    open_->FillAll();
    return &open_->model_;
  };
}

// The service goes first because its lambda holds `this`. The published model and `open_` are
// cleared only where they are still this writer's, so a writer that has already taken over is not
// undone by the old one's end. `stale` is cleared along with `current`, since otherwise a read
// outside the scene would still call the refill.
void MatchReadModelWriter::OnDestroy() {
  if (serviceId_ >= 0) GetEngine().RemoveService(serviceId_);
  serviceId_ = -1;
  if (MatchReadModel::current == &model_) {
    MatchReadModel::current = nullptr;
    MatchReadModel::stale = false;
  }
  if (open_ == this) open_ = nullptr;
}

// Asked between frames' ends, rarely: the change counts are not trusted to have moved (a reader
// may have changed the game some other way), so every part is copied again.
void MatchReadModelWriter::FillAll() {
  // The order matters: the marks are reset before Fill so that it copies everything. CopyBalls is
  // then called directly, because FillBalls looks only at the counter, the length and the newest
  // number and would miss a change in the middle of the list.
  ForgetCopies();
  Fill();
  CopyBalls();
  FillAsked();
}

// Every "copied at" mark is set to never, so the next fill copies each part again.
void MatchReadModelWriter::ForgetCopies() {
  popupsFrom_ = nullptr;
  popupChangesCopied_ = kNever;
  boardChangesSeen_ = kNever;
  boardUntracksSeen_ = kNever;
  for (BoardSource& source : boardSources_) {
    source.copiedFrom = nullptr;
    source.changesCopied = kNever;
    source.untracksSeen = kNever;
    // A daub mask uses only bits 0 to 24, so all 32 bits set can never equal one, and the patterns
    // are counted again.
    source.countedFor = ~std::uint32_t{0};
  }
  boosterChangesCopied_ = kNever;
  boosterUntracksSeen_ = kNever;
  boostersCopied_ = nullptr;
  // Makes FillLedger ask for the total again even if none of the counters differs from its copy.
  ledgerTotalled_ = false;
}

// What only a reader that asks needs (the driver's reply): not worth its cost every frame.
void MatchReadModelWriter::FillAsked() {
  // FillBoosterPanels and FillScreen share the cached panel controllers, so what the first looks
  // up the second normally finds ready.
  FillSpawned();
  FillBoosterPanels();
  FillScreen();
}

// Each part reads the game, not another part of the model. Publishing and clearing `stale` come
// last, after all parts are filled.
void MatchReadModelWriter::Fill() {
  FillMatch();
  FillPanels();
  FillBalls();
  FillBoards();
  FillBoosters();
  FillLedger();
  MatchReadModel::current = &model_;
  MatchReadModel::stale = false;
}

// The static values are copied whether or not a manager exists. Without one the method stops early
// and the manager's own fields keep their last values, so readers must check `present` before
// using them.
void MatchReadModelWriter::FillMatch() {
  Model::Match& m = model_.match;
  m.gameMode = GameManager::gameMode;
  m.activeBoardID = GameManager::activeBoardID;
  m.gameIsStarted = GameManager::gameIsStarted;
  m.gameIsFinished = GameManager::gameIsFinished;
  m.gameIsPaused = GameManager::gameIsPaused;
  m.pauseTimerOnTopBall = GameManager::pauseTimerOnTopBall;
  m.extraTime = GameManager::extraTime;
  m.totalDecisionTime = GameManager::totalDecisionTime;
  m.actualStartTime = GameManager::actualStartTime;
  const GameManager* gm = GameManager::instance;
  m.present = gm != nullptr;
  if (gm == nullptr) return;
  m.remainingTime = gm->remainingTime;
  m.maxTime = gm->maxTime;
  m.callback = gm->callback;
  m.isClickSubmitScoreBtn = gm->isClickSubmitScoreBtn;
  m.isZGame = gm->isZGame;
  m.zGameCounter = gm->zGameCounter;
  m.adConditionMathced = gm->adConditionMathced;
  // The manager's address is compared as well as its count, since a new manager could stand at the
  // same count as the old one.
  if (gm != popupsFrom_ || gm->TimerPopupChanges() != popupChangesCopied_) [[unlikely]] {
    popupsFrom_ = gm;
    popupChangesCopied_ = gm->TimerPopupChanges();
    CopyIfChanged(m.firedTimerPopups, gm->firedTimerPopups);
  }
  // When the clock is gone `hasClock` turns false but `clockText` keeps its last characters, so
  // the flag decides whether the text means anything.
  const Text* clock = clock_.Get(gm->gameTimeUI);
  m.hasClock = clock != nullptr;
  if (clock != nullptr && !SameText(m.clockText, clock->Content())) m.clockText = clock->Content();
}

// The countdown panel stays up after "Go"; it counts as shown until "Go" has faded out.
bool MatchReadModelWriter::CountdownShown(const GameManager& gm) {
  if (!Shown(countdown_.Get(gm.countdownPanel))) return false;
  const SceneObject* go = go_.Get(gm.Go);
  if (go == nullptr) return false;
  const Text* text = goTextNow_.Get(goText_);
  // The kept Text is used only while it lives on the present "Go" object; if that object was
  // replaced, the component is looked up again.
  if (text == nullptr || &text->Object() != go) [[unlikely]] {
    goText_ = go->GetComponent<Text>();
    text = goTextNow_.Get(goText_);
  }
  // A "Go" object without a Text has no alpha to fade, so the countdown then counts as shown for
  // as long as its panel is. With a Text, any alpha above 0 still counts.
  return text == nullptr || text->GetColor().a > 0;
}

// A missing manager or UI controller makes its panels read as hidden and the button status as 0,
// so nothing is left over from before. `patternSprite` belongs to this struct but is written by
// FillScreen, on a refresh only.
void MatchReadModelWriter::FillPanels() {
  Model::Panels& p = model_.panels;
  const GameManager* gm = GameManager::instance;
  p.intro = gm != nullptr && Shown(intro_.Get(gm->IntroThemePanel));
  p.gameOver = gm != nullptr && Shown(gameOver_.Get(gm->gameoverPanel));
  p.countdown = gm != nullptr && CountdownShown(*gm);
  const UIController* ui = UIController::instance;
  p.hasBingoButton = ui != nullptr;
  p.bingoButtonStatus = ui != nullptr ? ui->BingoButtonStatus() : 0;
  p.settings = ui != nullptr && Shown(settings_.Get(ui->settingsPanel));
  p.grid = AllNumbersGrid::instance != nullptr && AllNumbersGrid::instance->IsShown();
}

// The number list is copied only when it seems to have moved, while the newest ball's remaining
// time is read at every fill, because it runs on between calls. With no ball, or with the newest
// one gone, `hasNewest` is false and the percentage 0.
void MatchReadModelWriter::FillBalls() {
  Model::Balls& b = model_.balls;
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  // A call moves the counter; a list set some other way differs in its length or its newest.
  if (BingoNumberGenerator::ballSpawnerCounter != b.ballSpawnerCounter || spawned.size() != b.called.size() ||
      (!spawned.empty() && spawned.back() != b.newest)) [[unlikely]]
    CopyBalls();
  b.timerOnLastBallIsEnabled = BingoNumberGenerator::timerOnLastBallIsEnabled;
  const auto& balls = BingoNumberGenerator::spawnedBalls;
  const TopBallController* newest = balls.empty() ? nullptr : newestBall_.Get(balls.back());
  b.hasNewest = newest != nullptr;
  b.newestRemainingTimePercent = newest != nullptr ? newest->remainingTimePercent : 0;
  b.present = BingoNumberGenerator::instance != nullptr;
}

void MatchReadModelWriter::CopyBalls() {
  Model::Balls& b = model_.balls;
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  // The list only grows in a match: anything else is read again from the start.
  const std::size_t seen = b.called.size();
  // The length is tested first because std::equal reads as many numbers from `spawned` as `called`
  // holds. Example: with {5, 40} copied and {5, 40, 61} spawned, the start matches and only 61 is
  // added below; with {5, 41, 61} both copies are emptied and the loop starts from 0.
  if (spawned.size() < seen || !std::equal(b.called.begin(), b.called.end(), spawned.begin())) {
    b.called.clear();
    b.isCalled.reset();
  }
  for (std::size_t i = b.called.size(); i < spawned.size(); ++i) {
    const int n = spawned[i];
    b.called.push_back(n);
    // The set holds 76 bits, so a number can serve as its own index, bit 0 staying unused. A
    // number outside 1 to 75 is kept in `called` but gets no bit, as std::bitset::set throws on a
    // position past its end.
    if (n >= 1 && n <= 75) b.isCalled.set(static_cast<std::size_t>(n));
  }
  b.newest = spawned.empty() ? 0 : spawned.back();
  b.ballSpawnerCounter = BingoNumberGenerator::ballSpawnerCounter;
}

void MatchReadModelWriter::FillBoards() {
  const GameManager* gm = GameManager::instance;
  const std::size_t count = gm != nullptr ? gm->availableBingoBoards.size() : 0;
  // Boards are compared by handle and in order, so the same boards in another order also count as
  // a new list.
  bool same = boardSources_.size() == count;
  for (std::size_t i = 0; same && i < count; ++i)
    same = boardSources_[i].object == gm->availableBingoBoards[i];
  if (!same) [[unlikely]] {
    // Sources and models are parallel lists joined by index and must be resized together.
    // Assigning fresh entries also drops the daubs and marks kept for the board that had the slot
    // before.
    boardSources_.assign(count, BoardSource{});
    model_.boards.assign(count, Model::Board{});
    for (std::size_t i = 0; i < count; ++i) {
      boardSources_[i].object = gm->availableBingoBoards[i];
      model_.boards[i].object = gm->availableBingoBoards[i];
    }
  }
  // No board changed and nothing went since the last look: only whether each is shown may have moved.
  if (same && BingoBoardController::AllChanges() == boardChangesSeen_ &&
      Tracked::UntrackCount() == boardUntracksSeen_) [[likely]] {
    for (std::size_t i = 0; i < count; ++i) {
      const SceneObject* object = boardSources_[i].objectNow.Last();
      Model::Board& board = model_.boards[i];
      board.shown = object != nullptr && object->ActiveInHierarchy();
      board.activeSelf = object != nullptr && object->ActiveSelf();
    }
    return;
  }
  // The two counts tested above cover all boards at once, so one changed board brings every board
  // here; FillBoard then decides by the board's own count whether it is worth copying.
  for (std::size_t i = 0; i < count; ++i) FillBoard(boardSources_[i], model_.boards[i]);
  boardChangesSeen_ = BingoBoardController::AllChanges();
  boardUntracksSeen_ = Tracked::UntrackCount();
}

// Keeps one board's model in step at the least cost: the object and controller are resolved and
// visibility written each time, but cells, numbers and daubs go through CopyBoard only when
// needed.
void MatchReadModelWriter::FillBoard(BoardSource& s, Model::Board& board) {
  const SceneObject* object = s.objectNow.Get(s.object);
  if (object != nullptr && s.controllerNow.Get(s.controller) == nullptr) [[unlikely]]
    s.controller = object->GetComponent<BingoBoardController>();
  const BingoBoardController* c = s.controllerNow.Get(s.controller);
  board.present = c != nullptr && object != nullptr;
  board.shown = object != nullptr && object->ActiveInHierarchy();
  board.activeSelf = object != nullptr && object->ActiveSelf();
  // Without a controller the cells, numbers and daubs stay as last copied; `present` is already
  // false by now and tells readers not to rely on them.
  if (c == nullptr) return;
  bool copy = c != s.copiedFrom || c->Changes() != s.changesCopied;
  // Something went: the board is copied again only when one of its own cells was among it.
  if (!copy && s.untracksSeen != Tracked::UntrackCount()) [[unlikely]] {
    s.untracksSeen = Tracked::UntrackCount();
    // Storing the count first means the 25 cells are checked once per change of it, not at every
    // fill. Example: if all cells were live and the button of cell 3 goes, bit 3 is missing from
    // the new mask, the masks differ and the board is copied.
    copy = LiveCells(s, board) != s.live;
  }
  if (copy) [[unlikely]]
    CopyBoard(s, *c, board);
}

// A bit is set only when the cell, its controller and its button all resolve. CopyCells builds
// `live` by the same rule, and the two must stay alike: otherwise the masks would differ with
// nothing gone and cause needless copies.
std::uint32_t MatchReadModelWriter::LiveCells(const BoardSource& s, const Model::Board& board) {
  std::uint32_t live = 0;
  for (std::size_t i = 0; i < kCells; ++i) {
    const bool resolves = board.cells[i].Get() != nullptr && s.cellControllers[i].Get() != nullptr &&
                          s.cellButtons[i].Get() != nullptr;
    live |= static_cast<std::uint32_t>(resolves) << i;
  }
  return live;
}

// The steps depend on each other: the cell handles come first, since CopyCells and CopyDaubs both
// read them, and the patterns are counted last, from the daub mask CopyDaubs leaves.
void MatchReadModelWriter::CopyBoard(BoardSource& s, const BingoBoardController& c, Model::Board& board) {
  s.copiedFrom = &c;
  s.changesCopied = c.Changes();
  s.untracksSeen = Tracked::UntrackCount();
  board.boardID = c.boardID;
  board.patternsCounted = c.savedFoundBingoPatterns;
  // A board gathers its cells a moment after the scene opens; a cell put in another's place is
  // found in its place, and the daubs are matched again against the cells.
  if (c.buttons.size() >= kCells) {
    // The first gathering counts as a move. Until the controller lists 25 buttons this block is
    // skipped and `cellsFound` stays false on a new board.
    bool moved = !board.cellsFound;
    for (std::size_t i = 0; i < kCells; ++i) {
      moved = moved || !(board.cells[i] == c.buttons[i]);
      board.cells[i] = c.buttons[i];
    }
    board.cellsFound = true;
    // With the seen list empty, CopyDaubs takes the pressed list as merely grown and does not
    // clear the mask itself. It has to be zeroed here, or bits matched against the old cells would
    // remain.
    if (moved) {
      s.daubsSeen.clear();
      s.daubCells.clear();
      board.daubed = 0;
    }
  }
  CopyCells(s, board);
  CopyDaubs(s, c, board);
  board.freeNumbers.clear();
  const auto lists = c.FreeNumberLists();
  for (std::size_t column = 0; column < lists.size(); ++column) {
    const std::vector<int>* list = lists[column];
    // The sizes let a reader split the flat list by column: with 10 free numbers in the first
    // column and 9 in the second, the second column's numbers are at indices 10 to 18. A column
    // without a list has size 0 and adds nothing.
    board.freeColumnSizes[column] = list != nullptr ? static_cast<int>(list->size()) : 0;
    if (list != nullptr) board.freeNumbers.insert(board.freeNumbers.end(), list->begin(), list->end());
  }
  // Patterns are counted again only when the mask moved. The free centre, bit 12, is added for the
  // count alone: daubs on 10, 11, 13 and 14 give 0x6C00, and the checker gets 0x7C00, bits 10 to
  // 14 all set. `board.daubed` itself stays without it until the centre is daubed.
  if (board.daubed != s.countedFor) {
    s.countedFor = board.daubed;
    board.patternsComplete = BingoConditionChecker::CompletePatterns(board.daubed | 1u << Model::kCentreCell);
  }
}

// Resolves the controller and button of each cell through the kept handles. `live` records that
// they exist, `tappable` that the button is also enabled and interactable, so a cell with a
// disabled button is live but not tappable. The stored `live` is what FillBoard later compares
// against to notice a lost cell.
void MatchReadModelWriter::CopyCells(BoardSource& s, Model::Board& board) {
  std::uint32_t tappable = 0;
  std::uint32_t live = 0;
  for (std::size_t i = 0; i < kCells; ++i) {
    const SceneObject* cell = board.cells[i].Get();
    const BingoButtonController* controller = OnCell(s.cellControllers[i], cell);
    const Button* button = OnCell(s.cellButtons[i], cell);
    board.numbers[i] = controller != nullptr ? controller->numberValue : 0;
    if (button != nullptr && button->Enabled() && button->Interactable()) tappable |= 1u << i;
    if (controller != nullptr && button != nullptr) live |= 1u << i;
  }
  board.tappable = tappable;
  s.live = live;
}

void MatchReadModelWriter::CopyDaubs(BoardSource& s, const BingoBoardController& c, Model::Board& board) {
  const std::vector<Handle<SceneObject>>& pressed = c.correctlyPressedButtons;
  std::vector<Handle<SceneObject>>& seen = s.daubsSeen;
  // The list is only added to or cleared: while the daubs seen lead it, only the rest are new.
  const bool grown = pressed.size() >= seen.size() && std::equal(seen.begin(), seen.end(), pressed.begin());
  if (!grown) {
    board.daubed = 0;
    seen.clear();
    s.daubCells.clear();
  }
  for (std::size_t d = seen.size(); d < pressed.size(); ++d) {
    for (std::size_t i = 0; i < kCells; ++i) {
      // The mask is built by comparing handles with the board's cells, so a pressed object that is
      // not among them sets no bit, though it still takes its place in the daub order.
      if (board.cells[i] == pressed[d]) board.daubed |= 1u << i;
    }
    seen.push_back(pressed[d]);
    // The index is taken when the daub is first seen and kept beside its handle, as it can no
    // longer be read from the object once that is gone.
    s.daubCells.push_back(CellIndexOf(pressed[d]));
  }
  // A daub whose cell is gone reads as -1.
  board.daubs.resize(seen.size());
  // Rebuilt at each copy, because a cell may go after its daub was recorded. Example: daubs on
  // cells 7 and 3 read {7, 3}, and {7, -1} once the object of cell 3 is gone; the order and length
  // are kept.
  for (std::size_t d = 0; d < seen.size(); ++d) board.daubs[d] = seen[d] ? s.daubCells[d] : -1;
}

// The flags, the fill amount and the daub-now number are plain statics and are read at every fill.
// The slots, the ID lists and the extra-ball candidates are vectors, so they wait for a sign of
// change.
void MatchReadModelWriter::FillBoosters() {
  Model::Boosters& b = model_.boosters;
  b.boosterBallFillAmount = BoosterController::boosterBallFillAmount;
  b.isDoubleScoreEnabled = BoosterController::isDoubleScoreEnabled;
  b.isDaubAnywhereEnabled = static_cast<bool>(BoosterController::isDaubAnywhereEnabled);
  b.isExtraBallEnabled = static_cast<bool>(BoosterController::isExtraBallEnabled);
  b.isDaubNowEnabled = static_cast<bool>(BoosterController::isDaubNowEnabled);
  b.daubNowNumber = DaubNowPanelController::ballNumber;
  const BoosterController* boosters = BoosterController::instance;
  b.present = boosters != nullptr;
  // A slot that goes leaves its handle empty: an untrack copies the slots again too.
  const bool copy = BoosterController::changes != boosterChangesCopied_ || boosters != boostersCopied_ ||
                    SelectExtraBallController::instance != extraBallCopied_ ||
                    Tracked::UntrackCount() != boosterUntracksSeen_ ||
                    (boosters != nullptr && boosters->availableBoosterButtonList.size() != b.slots.size());
  // The pointer tests catch a manager or extra-ball controller that was replaced or closed without
  // moving the change count; the length test does the same for a slot list that was resized.
  if (copy) [[unlikely]]
    CopyBoosterStack(boosters);
}

void MatchReadModelWriter::CopyBoosterStack(const BoosterController* boosters) {
  Model::Boosters& b = model_.boosters;
  boosterChangesCopied_ = BoosterController::changes;
  boostersCopied_ = boosters;
  extraBallCopied_ = SelectExtraBallController::instance;
  boosterUntracksSeen_ = Tracked::UntrackCount();
  if (extraBallCopied_ != nullptr) {
    CopyIfChanged(b.extraBallCandidates, extraBallCopied_->boosterFreeNumbers);
  } else {
    b.extraBallCandidates.clear();
  }
  // Without a manager the slots are emptied, while the two ID lists keep their last contents;
  // `present` tells whether they count.
  if (boosters == nullptr) {
    b.slots.clear();
    return;
  }
  const auto& list = boosters->availableBoosterButtonList;
  b.slots.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const BoosterButtonController* slot = list[i].Get();
    Model::Slot& out = b.slots[i];
    out.present = slot != nullptr;
    out.hasAlreadyBooster = slot != nullptr && slot->hasAlreadyBooster;
    // An empty slot handle still gets an entry, with -1 and its flags false, so the index in
    // `slots` stays the slot's place in the manager's list.
    out.associatedID = slot != nullptr ? slot->associatedID : -1;
    out.dimmed = slot != nullptr && slot->LooksDimmed();
  }
  CopyIfChanged(b.readyToUseBoosterIDs, boosters->readyToUseBoosterIDs);
  CopyIfChanged(b.freeToSelectBoosterIDs, boosters->freeToSelectBoosterIDs);
}

void MatchReadModelWriter::FillLedger() {
  using S = ScoreManager;
  Model::Ledger& l = model_.ledger;
  bool moved = false;  // the total is worked out again only when a counter it is made of moved
  // Copies one counter and remembers whether it differed. Whatever GetTotalScore depends on has to
  // go through this, or a change to it would leave the total out of date.
  const auto copy = [&moved](std::int32_t& to, std::int32_t from) {
    moved = moved || to != from;
    to = from;
  };
  copy(l.numberOfCorrectNormalDaubs, S::numberOfCorrectNormalDaubs);
  copy(l.numberOfCorrectFastDaubs, S::numberOfCorrectFastDaubs);
  copy(l.numberOfCorrectPerfectDaubs, S::numberOfCorrectPerfectDaubs);
  copy(l.speedyDaubsScore, S::speedyDaubsScore);
  copy(l.foundBingoPatterns, S::foundBingoPatterns);
  copy(l.foundMultipleBingoPatternsAtOnce, S::foundMultipleBingoPatternsAtOnce);
  copy(l.noOfBonusBoosters, S::noOfBonusBoosters);
  copy(l.bonusBoosterScore, S::bonusBoosterScore);
  copy(l.noOfDaubPenalties, S::noOfDaubPenalties);
  copy(l.noOfIncorrectBingoChecks, S::noOfIncorrectBingoChecks);
  copy(l.noOfBlackouts, S::noOfBlackouts);
  // The flag is needed for the first fill: in a match with all counters at 0 they equal the
  // model's defaults, nothing has moved, and the total would otherwise never be asked for.
  if (moved || !ledgerTotalled_) [[unlikely]] {
    ledgerTotalled_ = true;
    l.total = S::GetTotalScore();
  }
  // Assigned directly, not through `copy`, so that a change in these two does not cause the total
  // to be worked out again.
  l.totalScore = S::totalScore;
  l.gameScore = S::gameScore;
  l.present = S::instance != nullptr;
}

// Every ball spawned, read whole: asked only on Refresh(), which trusts nothing kept.
void MatchReadModelWriter::FillSpawned() {
  Model::Balls& b = model_.balls;
  const auto& balls = BingoNumberGenerator::spawnedBalls;
  // A ball that is gone keeps its entry, reset to number 0 and an empty handle, so the indices
  // still follow the order of `spawnedBalls`.
  b.spawned.resize(balls.size());
  for (std::size_t i = 0; i < balls.size(); ++i) {
    const TopBallController* ball = balls[i].Get();
    Model::Balls::Spawned& out = b.spawned[i];
    if (ball == nullptr) {
      out = Model::Balls::Spawned{};
      continue;
    }
    out.number = ball->number;
    out.positionIndex = ball->positionIndex;
    out.object = &ball->Object();
  }
}

// The controller on a panel object, looked up only when the panel is another object.
template <class T>
const T* MatchReadModelWriter::PanelController(Handle<T>& cache, const Handle<SceneObject>& panel) {
  const SceneObject* object = panel.Get();
  if (object == nullptr) return nullptr;
  const T* controller = cache.Get();
  // As with the cells, a controller that still lives on an earlier panel object must not be
  // returned for the new one, so its owner is compared before it is reused.
  if (controller == nullptr || &controller->Object() != object) {
    cache = object->GetComponent<T>();
    controller = cache.Get();
  }
  return controller;
}

void MatchReadModelWriter::FillBoosterPanels() {
  Model::Boosters& b = model_.boosters;
  b.daubNowTime = DaubNowPanelController::DaubTime;
  b.selectExtraBallDecisionTime = SelectExtraBallController::selectExtraBallDecisionTime;
  b.daubAnywhereDecisionTime = DaubAnywhereController::daubAnywhereDecisionTime;
  const BoosterController* boosters = BoosterController::instance;
  // An empty handle to bind the references to when there is no booster manager, so the panel
  // lookups below need no further null tests: it resolves to no object, which reads as hidden and
  // without a controller.
  const Handle<SceneObject> none;
  const Handle<SceneObject>& daubNowPanel = boosters != nullptr ? boosters->daubNowPanel : none;
  const Handle<SceneObject>& extraPanel = boosters != nullptr ? boosters->selectExtraBallPanel : none;
  b.daubNowShown = Shown(daubNowPanel.Get());
  b.selectExtraBallShown = Shown(extraPanel.Get());
  b.daubAnywhereShown = boosters != nullptr && Shown(boosters->daubAnywherePanel.Get());
  const DaubNowPanelController* daubNow = PanelController(daubNowPanel_, daubNowPanel);
  b.hasDaubNowPanel = daubNow != nullptr;
  b.daubNowRemainingTimePercent = daubNow != nullptr ? daubNow->remainingTimePercent : 0;
  const SelectExtraBallController* extra = PanelController(selectExtraBallPanel_, extraPanel);
  b.hasSelectExtraBallPanel = extra != nullptr;
  b.selectExtraBallFreeNumber = extra != nullptr ? extra->FreeNumber : 0;
}

// Handles are two words each: copied whole rather than compared.
void MatchReadModelWriter::FillScreen() {
  Model::Screen& s = model_.screen;
  const UIController* ui = UIController::instance;
  const std::string_view pattern = ui != nullptr ? ui->bingoButtonFoundPatternSprite : kDefaultPatternSprite;
  // Compared first, so the string is written only when the sprite name really changed.
  if (model_.panels.patternSprite != pattern) model_.panels.patternSprite = pattern;
  s.score = ScoreManager::instance != nullptr ? ScoreManager::instance->scoreUI : Handle<Text>();
  const BoosterController* boosters = BoosterController::instance;
  s.boosterBar = boosters != nullptr ? boosters->boosterBarUI : Handle<Image>();
  s.doubleScoreBar = boosters != nullptr ? boosters->DoubleScoreBarUI : Handle<Image>();
  s.fullText = boosters != nullptr ? boosters->fullTextIndicatorUI : Handle<SceneObject>();
  s.doubleScore = boosters != nullptr ? boosters->DoubleScoreUI : Handle<SceneObject>();
  // Goes through the same caches as FillBoosterPanels, so a panel whose controller was found there
  // is not searched again.
  const DaubNowPanelController* daubNow =
      boosters != nullptr ? PanelController(daubNowPanel_, boosters->daubNowPanel) : nullptr;
  const SelectExtraBallController* extra =
      boosters != nullptr ? PanelController(selectExtraBallPanel_, boosters->selectExtraBallPanel) : nullptr;
  const DaubAnywhereController* anywhere =
      boosters != nullptr ? PanelController(daubAnywherePanel_, boosters->daubAnywherePanel) : nullptr;
  s.daubNowCircle = daubNow != nullptr ? daubNow->daubNowBallTimerCircleUI : Handle<Image>();
  s.selectExtraBallTimer = extra != nullptr ? extra->timerUI : Handle<Text>();
  s.daubAnywhereTimer = anywhere != nullptr ? anywhere->timerUI : Handle<Text>();
  const GameoverPanelController* p = GameoverPanelController::instance;
  s.hasGameover = p != nullptr;
  // With no game-over controller the handles below keep what was last copied; `hasGameover` is
  // what a reader must check first.
  if (p == nullptr) return;
  Model::Screen::Gameover& g = s.gameover;
  g.themeNameUI = p->themeNameUI;
  g.noOfCorrectDaubtsUI = p->noOfCorrectDaubtsUI;
  g.noOfCorrectDaubtsScoreUI = p->noOfCorrectDaubtsScoreUI;
  g.noOfSpeedBonusUI = p->noOfSpeedBonusUI;
  g.noOfSpeedBonusScoreUI = p->noOfSpeedBonusScoreUI;
  g.noOfFoundBingoPatternsUI = p->noOfFoundBingoPatternsUI;
  g.noOfFoundBingoPatternsScoreUI = p->noOfFoundBingoPatternsScoreUI;
  g.noOfMultipleBingosUI = p->noOfMultipleBingosUI;
  g.noOfMultipleBingosScoreUI = p->noOfMultipleBingosScoreUI;
  g.noBonusBoosterUI = p->noBonusBoosterUI;
  g.bonusBoosterScoreUI = p->bonusBoosterScoreUI;
  g.noOfPenaltiesUI = p->noOfPenaltiesUI;
  g.noOfPenaltiesScoreUI = p->noOfPenaltiesScoreUI;
  g.noOfBlackoutUI = p->noOfBlackoutUI;
  g.noOfBlackoutScoreUI = p->noOfBlackoutScoreUI;
  g.totalScoreUI = p->totalScoreUI;
  g.scoreGapUI = p->scoreGapUI;
}

}  // namespace daub
