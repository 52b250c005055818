#include "bots/BotView.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/GameManager.h"

namespace daub {
namespace {

// The tap targets of the game scene a player can name.
const std::set<std::string, std::less<>>& TargetNames() {
  static const std::set<std::string, std::less<>> names{
      "IntoThemeStartBtn", "BingoButton",   "SelectBoardButton_0", "SelectBoardButton_1", "BoosterSlot_0",
      "BoosterSlot_1",     "BoosterSlot_2", "SettingsButton",      "NumbersGridButton",   "ExtraBall_0",
      "ExtraBall_1",       "ExtraBall_2",   "ExtraBall_3",         "SubmitScoreBTN",      "CloseButton",
      "MusicSlider",       "SoundSlider",   "HapticButton",        "VoiceNextButton",     "VoicePrevButton",
      "HowToPlayButton",   "EndGameButton", "TutorialButton"};
  return names;
}

// The targets' lengths and first letters, so that most names are passed over without a lookup.
struct TargetSketch {
  std::uint64_t lengths = 0;
  std::uint64_t firsts = 0;  // by the first letter's code less 64
  static std::uint64_t Bit(std::size_t n) { return n < 64 ? std::uint64_t{1} << n : 0; }
  static std::size_t FirstOf(const std::string& name) {
    const auto c = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
    return c >= 64 ? c - 64 : 64;
  }
  bool MayBeOne(const std::string& name) const {
    return (lengths & Bit(name.size())) != 0 && (firsts & Bit(FirstOf(name))) != 0;
  }
};

const TargetSketch& Sketch() {
  static const TargetSketch sketch = [] {
    TargetSketch out;
    for (const std::string& name : TargetNames()) {
      out.lengths |= TargetSketch::Bit(name.size());
      out.firsts |= TargetSketch::Bit(TargetSketch::FirstOf(name));
    }
    return out;
  }();
  return sketch;
}

// The named targets under an object (not being destroyed), in tree order.
void GatherTargets(SceneObject& o,
                   std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>>& named) {
  if (o.IsDestroying()) return;
  if (Sketch().MayBeOne(o.Name()) && TargetNames().contains(o.Name())) named[o.Name()].emplace_back(&o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) GatherTargets(*o.Child(i), named);
}

bool Shown(const Handle<SceneObject>& o) { return o && o->ActiveInHierarchy(); }

// Each pattern's cells as bits.
const std::array<std::uint32_t, BingoConditionChecker::kPatternCount>& PatternBits() {
  static const auto bits = [] {
    std::array<std::uint32_t, BingoConditionChecker::kPatternCount> out{};
    for (std::size_t p = 0; p < out.size(); ++p) {
      for (int cell : BingoConditionChecker::Patterns()[p].cells) out[p] |= 1u << cell;
    }
    return out;
  }();
  return bits;
}

bool Inside(Vec2 point, Vec2 screen) {
  return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

constexpr std::uint32_t kCentreBit = 1u << BingoBoardController::kCentreCell;

}  // namespace

BotView::BotView(Engine& engine) : engine_(engine) {}

Vec2 BotView::ScreenSize() const {
  return {static_cast<float>(engine_.GetScreen().width), static_cast<float>(engine_.GetScreen().height)};
}

void BotView::Refresh() {
  tapsQueued_ = 0;
  GameManager* gm = GameManager::instance;
  const std::string& scene = engine_.ActiveSceneName();
  inGame_ = gm != nullptr && scene.size() == 4 && std::memcmp(scene.data(), "Game", 4) == 0;
  if (!inGame_) return;
  // The game manager's handle changes its answer only on an untrack.
  const std::uint64_t untracks = Tracked::UntrackCount();
  if (gm != gameManagerSeen_ || untracks != gameManagerCheckedAt_) {
    if (gameManager_.Get() != gm) Rescan();
    gameManagerSeen_ = gm;
    gameManagerCheckedAt_ = untracks;
  }
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  if (spawned.size() < calledSeen_) {
    called_.fill(false);
    calledSeen_ = 0;
  }
  for (; calledSeen_ < spawned.size(); ++calledSeen_) {
    const int n = spawned[calledSeen_];
    if (n >= 1 && n <= 75) called_[static_cast<std::size_t>(n)] = true;
  }
}

void BotView::FindNewCells() const {
  allCellsFound_ = true;
  for (BoardRef& board : boards_) {
    const BingoBoardController* c = board.controllerNow;
    if (!board.cellsFound && c != nullptr && c->buttons.size() >= kCells) FindCells(board);
    allCellsFound_ = allCellsFound_ && board.cellsFound;
  }
}

void BotView::Rescan() {
  gameManager_ = GameManager::instance;
  named_.clear();
  boards_.clear();
  boardsResolvedAt_ = kNever;
  glance_.untracks = kNever;
  slotsResolvedAt_ = kNever;
  allCellsFound_ = false;
  called_.fill(false);
  calledSeen_ = 0;
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) GatherTargets(*engine_.Root(i), named_);
  for (const Handle<SceneObject>& object : gameManager_->availableBingoBoards) {
    BoardRef ref;
    ref.object = object;
    if (SceneObject* o = object.Get()) ref.controller = o->GetComponent<BingoBoardController>();
    boards_.push_back(ref);
  }
  boardCount_ = static_cast<int>(boards_.size());
}

void BotView::ResolveSlots() const {
  slotsOf_ = BoosterController::instance;
  slots_.clear();
  if (slotsOf_ != nullptr) {
    for (const Handle<BoosterButtonController>& slot : slotsOf_->availableBoosterButtonList)
      slots_.push_back({slot.Get()});
  }
  slotsResolvedAt_ = Tracked::UntrackCount();
}

BotView::Glance BotView::GlanceAfresh() const {
  Glance g;
  g.inputOn = InputOn();
  g.called = CalledCount();
  g.active = ActiveBoard();
  if (!InMatch()) return g;
  ResolveGlance();
  if (slots_.size() <= kGlanceSlots) return GlanceResolved();
  glance_.untracks = kNever;  // more slots than flags: every glance comes this way
  g.gameOver = GameOverShown();
  g.intro = IntroShown();
  g.finished = Finished();
  g.panelOpen = AnyPanelOpen();
  g.bingoLit = BingoLit();
  g.anyBooster = AnySlotHasBooster();
  g.daubs = {DaubCount(0), DaubCount(1)};
  return g;
}

void BotView::ResolveGlance() const {
  const GameManager& gm = *GameManager::instance;
  ResolveBoards();
  SlotsReady();
  glance_.untracks = Tracked::UntrackCount();
  glance_.gameManager = &gm;
  glance_.boosters = BoosterController::instance;
  glance_.slotCount = glance_.boosters != nullptr ? glance_.boosters->availableBoosterButtonList.size() : 0;
  glance_.gameOverPanel = HandleKey(gm.gameoverPanel);
  glance_.introPanel = HandleKey(gm.IntroThemePanel);
  glance_.gameOverNow = gm.gameoverPanel.Get();
  glance_.introNow = gm.IntroThemePanel.Get();
  glance_.slotHolds.fill(&kHoldsNothing);
  for (std::size_t i = 0; i < slots_.size() && i < kGlanceSlots; ++i) {
    if (slots_[i].now != nullptr) glance_.slotHolds[i] = &slots_[i].now->hasAlreadyBooster.Get();
  }
  glance_.boards.fill(nullptr);
  for (std::size_t b = 0; b < glance_.boards.size() && b < boards_.size(); ++b)
    glance_.boards[b] = boards_[b].controllerNow;
}

void BotView::ReresolveBoards() const {
  const std::uint64_t untracks = Tracked::UntrackCount();
  for (BoardRef& board : boards_) {
    board.controllerNow = board.controller.Get();
    board.objectNow = board.object.Get();
  }
  boardsResolvedAt_ = untracks;
}

void BotView::FindCells(BoardRef& ref) const {
  const BingoBoardController* board = ref.controllerNow;
  if (board == nullptr || board->buttons.size() < kCells) return;
  for (std::size_t i = 0; i < kCells; ++i) {
    SceneObject* cell = board->buttons[i].Get();
    if (cell == nullptr) continue;
    ref.cells[i].object = cell;
    ref.cells[i].controller = cell->GetComponent<BingoButtonController>();
    ref.cells[i].button = cell->GetComponent<Button>();
  }
  ref.cellsFound = true;
  ref.daubedOf = nullptr;  // matched against the new cells
  ref.cellsResolvedAt = kNever;
}

BotView::BoardRef* BotView::BoardNow(int board) const {
  if (!HasBoard(board)) return nullptr;
  ResolveBoards();
  if (!allCellsFound_) FindNewCells();
  return &boards_[Index(board)];
}

BotView::BoardRef* BotView::WithCells(int board) const {
  BoardRef* found = BoardNow(board);
  if (found == nullptr || found->cellsResolvedAt == boardsResolvedAt_) return found;
  for (std::size_t i = 0; i < kCells; ++i) {
    const CellRef& c = found->cells[i];
    found->cellsNow[i] = {c.object.Get(), c.controller.Get(), c.button.Get()};
  }
  found->cellsResolvedAt = boardsResolvedAt_;
  return found;
}

std::uint32_t BotView::DaubedBits(BoardRef& ref) {
  const BingoBoardController* controller = ref.controllerNow;
  if (controller == nullptr) return 0;
  const std::vector<Handle<SceneObject>>& pressed = controller->correctlyPressedButtons;
  std::vector<Handle<SceneObject>>& seen = ref.daubedSeen;
  // Handles are two words with no padding: equal handles are equal bytes, compared at one go.
  static_assert(std::is_trivially_copyable_v<Handle<SceneObject>> &&
                sizeof(Handle<SceneObject>) == 2 * sizeof(std::uint32_t));
  const bool grown =
      ref.daubedOf == controller && pressed.size() >= seen.size() &&
      (seen.empty() || std::memcmp(seen.data(), pressed.data(), seen.size() * sizeof(seen.front())) == 0);
  if (!grown) {
    ref.daubed = 0;
    ref.daubedOf = controller;
    seen.clear();
  }
  for (std::size_t d = seen.size(); d < pressed.size(); ++d) {
    for (std::size_t i = 0; i < kCells; ++i) {
      if (ref.cells[i].object == pressed[d]) ref.daubed |= 1u << i;
    }
    seen.push_back(pressed[d]);
  }
  return ref.daubed;
}

bool BotView::SettingsShown() const {
  return inGame_ && UIController::instance != nullptr && Shown(UIController::instance->settingsPanel);
}

// ---- boards ----

bool BotView::BoardShown(int board) const {
  const BoardRef* ref = BoardNow(board);
  return ref != nullptr && ref->objectNow != nullptr && ref->objectNow->ActiveInHierarchy();
}

int BotView::PatternsCounted(int board) const {
  const BoardRef* ref = BoardNow(board);
  return ref != nullptr && ref->controllerNow != nullptr ? ref->controllerNow->savedFoundBingoPatterns : 0;
}

BotView::Board BotView::Cells(int board) const {
  Board out{};
  BoardRef* ref = WithCells(board);
  if (ref == nullptr) return out;
  const std::uint32_t daubed = DaubedBits(*ref) | kCentreBit;
  for (std::size_t i = 0; i < kCells; ++i) {
    const CellNow& c = ref->cellsNow[i];
    Cell& cell = out[i];
    cell.index = static_cast<int>(i);
    if (c.controller != nullptr) cell.number = c.controller->numberValue;
    cell.tappable = c.button != nullptr && c.button->Enabled() && c.button->Interactable();
    cell.daubed = (daubed >> i & 1u) != 0;
  }
  return out;
}

SceneObject* BotView::CellObject(int board, int index) const {
  const BoardRef* ref = WithCells(board);
  if (ref == nullptr || index < 0 || index >= kCells) return nullptr;
  return ref->cellsNow[Index(index)].object;
}

int BotView::PatternsComplete(int board) const {
  BoardRef* ref = BoardNow(board);
  if (ref == nullptr) return 0;
  const std::uint32_t daubed = DaubedBits(*ref) | kCentreBit;
  int complete = 0;
  for (const std::uint32_t pattern : PatternBits()) complete += (daubed & pattern) == pattern ? 1 : 0;
  return complete;
}

int BotView::CellOf(int board, int number) const {
  const BoardRef* ref = WithCells(board);
  if (ref == nullptr) return -1;
  for (int i = 0; i < kCells; ++i) {
    const BingoButtonController* b = ref->cellsNow[Index(i)].controller;
    if (b != nullptr && b->numberValue == number && i != BingoBoardController::kCentreCell) return i;
  }
  return -1;
}

// ---- bingo button and boosters ----

std::vector<int> BotView::ExtraBallCandidates() const {
  const SelectExtraBallController* c = SelectExtraBallController::instance;
  return inGame_ && c != nullptr ? c->boosterFreeNumbers : std::vector<int>{};
}

// ---- objects and taps ----

SceneObject* BotView::Find(std::string_view name) const {
  const auto it = named_.find(name);
  if (it == named_.end()) return nullptr;
  for (const Handle<SceneObject>& h : it->second) {
    SceneObject* o = h.Get();
    if (o != nullptr && o->ActiveInHierarchy()) return o;
  }
  return nullptr;
}

bool BotView::Tappable(const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const auto* button = o->GetComponent<Button>(); button != nullptr && button->Enabled())
      return button->Interactable();
  }
  return false;
}

Vec2 BotView::Centre(const SceneObject& object) const {
  const Vec2 screen = ScreenSize();
  return UiLayout::ScreenRect(object, screen.x, screen.y).Center();
}

bool BotView::OnScreen(const SceneObject& object) const { return InsideScreen(Centre(object)); }

bool BotView::InsideScreen(Vec2 point) const { return Inside(point, ScreenSize()); }

bool BotView::Reachable(const SceneObject& object) const {
  if (!object.ActiveInHierarchy() || !OnScreen(object)) return false;
  for (const SceneObject* o = engine_.Input().HitTest(Centre(object)); o != nullptr; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

namespace {

// The buttons on screen in tree order. The walk carries each object's frame down from its canvas,
// the same frames UiLayout::ScreenRect works out from the canvas again for every object.
class ButtonWalk {
 public:
  ButtonWalk(Vec2 screen, std::vector<SceneObject*>& out) : screen_(screen), out_(out) {}

  struct Under {
    const Canvas* canvas = nullptr;
    float scale = 1;
    UiLayout::Frame frame;
  };

  void Visit(SceneObject& o, const Under& parent) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    const bool button = o.GetComponent<Button>() != nullptr;
    if (!button && o.ChildCount() == 0) return;  // a leaf that takes no taps needs no frame
    Under here;
    if (const auto* canvas = o.MayHoldCanvas() ? o.GetComponent<Canvas>() : nullptr) {
      here.canvas = canvas;
      here.scale = UiLayout::CanvasScale(*canvas, screen_.x, screen_.y);
      here.frame = UiLayout::CanvasFrame(screen_.x / here.scale, screen_.y / here.scale);
    } else if (parent.canvas != nullptr) {
      here.canvas = parent.canvas;
      here.scale = parent.scale;
      here.frame = UiLayout::ChildFrame(parent.frame, o.GetRect());
    }
    if (button) {
      // Outside any canvas an object has no rectangle: it counts as at the top left corner.
      const Rect rect =
          here.canvas != nullptr ? UiLayout::ScreenRectOf(here.frame, here.scale, screen_.y) : Rect{};
      if (Inside(rect.Center(), screen_)) out_.push_back(&o);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), here);
  }

 private:
  Vec2 screen_;
  std::vector<SceneObject*>& out_;
};

}  // namespace

std::vector<SceneObject*> BotView::VisibleButtons() const {
  std::vector<SceneObject*> out;
  ButtonWalk walk(ScreenSize(), out);
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) walk.Visit(*engine_.Root(i), {});
  return out;
}

bool BotView::Tap(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  const Vec2 centre = Centre(object);
  if (!InsideScreen(centre)) return false;
  TapAt(centre);
  return true;
}

void BotView::TapAt(Vec2 point) {
  engine_.Input().QueueTap(point);
  ++tapsQueued_;
}

}  // namespace daub
