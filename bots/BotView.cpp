#include "bots/BotView.h"

#include <algorithm>
#include <set>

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
const std::set<std::string>& TargetNames() {
  static const std::set<std::string> names{
      "IntoThemeStartBtn", "BingoButton",   "SelectBoardButton_0", "SelectBoardButton_1", "BoosterSlot_0",
      "BoosterSlot_1",     "BoosterSlot_2", "SettingsButton",      "NumbersGridButton",   "ExtraBall_0",
      "ExtraBall_1",       "ExtraBall_2",   "ExtraBall_3",         "SubmitScoreBTN",      "CloseButton",
      "MusicSlider",       "SoundSlider",   "HapticButton",        "VoiceNextButton",     "VoicePrevButton",
      "HowToPlayButton",   "EndGameButton", "TutorialButton"};
  return names;
}

bool Shown(const Handle<SceneObject>& o) { return o && o->ActiveInHierarchy(); }

}  // namespace

BotView::BotView(Engine& engine) : engine_(engine) {}

double BotView::Now() const { return engine_.GetTime().unscaledTime; }
std::int64_t BotView::Frame() const { return engine_.GetTime().frameCount; }

Vec2 BotView::ScreenSize() const {
  return {static_cast<float>(engine_.GetScreen().width), static_cast<float>(engine_.GetScreen().height)};
}

void BotView::Refresh() {
  tapsQueued_ = 0;
  GameManager* gm = GameManager::instance;
  inGame_ = gm != nullptr && engine_.ActiveSceneName() == "Game";
  if (!inGame_) return;
  if (gameManager_.Get() != gm) Rescan();
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  if (spawned.size() < calledSeen_) {
    called_.fill(false);
    calledSeen_ = 0;
  }
  for (BoardRef& board : boards_) {
    if (!board.cellsFound) FindCells(board);
  }
  for (; calledSeen_ < spawned.size(); ++calledSeen_) {
    const int n = spawned[calledSeen_];
    if (n >= 1 && n <= 75) called_[static_cast<std::size_t>(n)] = true;
  }
}

void BotView::Rescan() {
  gameManager_ = GameManager::instance;
  named_.clear();
  boards_.clear();
  called_.fill(false);
  calledSeen_ = 0;
  const auto& targets = TargetNames();
  engine_.VisitTree([&](SceneObject& o) {
    if (o.IsDestroying()) return false;
    if (targets.contains(o.Name())) named_[o.Name()].emplace_back(&o);
    return true;
  });
  for (const Handle<SceneObject>& object : gameManager_->availableBingoBoards) {
    BoardRef ref;
    ref.object = object;
    if (SceneObject* o = object.Get()) ref.controller = o->GetComponent<BingoBoardController>();
    boards_.push_back(ref);
  }
}

void BotView::FindCells(BoardRef& ref) {
  const BingoBoardController* board = ref.controller.Get();
  if (board == nullptr || board->buttons.size() < kCells) return;
  for (std::size_t i = 0; i < kCells; ++i) {
    SceneObject* cell = board->buttons[i].Get();
    if (cell == nullptr) continue;
    ref.cells[i].object = cell;
    ref.cells[i].controller = cell->GetComponent<BingoButtonController>();
    ref.cells[i].button = cell->GetComponent<Button>();
  }
  ref.cellsFound = true;
}

// ---- the match ----

bool BotView::InputOn() const { return engine_.Input().Enabled(); }
bool BotView::IntroShown() const { return inGame_ && Shown(gameManager_->IntroThemePanel); }
bool BotView::GameOverShown() const { return inGame_ && Shown(gameManager_->gameoverPanel); }
bool BotView::SettingsShown() const {
  return inGame_ && UIController::instance != nullptr && Shown(UIController::instance->settingsPanel);
}
bool BotView::ClockStarted() const { return inGame_ && GameManager::gameIsStarted; }
bool BotView::Finished() const { return inGame_ && GameManager::gameIsFinished; }
int BotView::GameMode() const { return GameManager::gameMode; }
int BotView::ActiveBoard() const { return GameManager::activeBoardID; }
float BotView::RemainingTime() const { return inGame_ ? gameManager_->remainingTime : 0; }

int BotView::CalledCount() const { return static_cast<int>(BingoNumberGenerator::spawnedNumbers.size()); }
int BotView::NewestBall() const {
  return BingoNumberGenerator::spawnedNumbers.empty() ? 0 : BingoNumberGenerator::spawnedNumbers.back();
}

// ---- boards ----

bool BotView::BoardShown(int board) const {
  return board >= 0 && board < BoardCount() && Shown(boards_[static_cast<std::size_t>(board)].object);
}

BotView::Board BotView::Cells(int board) const {
  Board out{};
  if (board < 0 || board >= BoardCount()) return out;
  const BoardRef& ref = boards_[static_cast<std::size_t>(board)];
  const BingoBoardController* controller = ref.controller.Get();
  for (int i = 0; i < kCells; ++i) {
    const CellRef& c = ref.cells[static_cast<std::size_t>(i)];
    Cell& cell = out[static_cast<std::size_t>(i)];
    cell.index = i;
    if (const BingoButtonController* b = c.controller.Get()) cell.number = b->numberValue;
    const Button* button = c.button.Get();
    cell.tappable = button != nullptr && button->Enabled() && button->Interactable();
  }
  out[BingoBoardController::kCentreCell].daubed = true;
  if (controller != nullptr) {
    for (const Handle<SceneObject>& pressed : controller->correctlyPressedButtons) {
      for (int i = 0; i < kCells; ++i) {
        if (ref.cells[static_cast<std::size_t>(i)].object == pressed)
          out[static_cast<std::size_t>(i)].daubed = true;
      }
    }
  }
  return out;
}

SceneObject* BotView::CellObject(int board, int index) const {
  if (board < 0 || board >= BoardCount() || index < 0 || index >= kCells) return nullptr;
  return boards_[static_cast<std::size_t>(board)].cells[static_cast<std::size_t>(index)].object.Get();
}

int BotView::PatternsCounted(int board) const {
  if (board < 0 || board >= BoardCount()) return 0;
  const BingoBoardController* c = boards_[static_cast<std::size_t>(board)].controller.Get();
  return c != nullptr ? c->savedFoundBingoPatterns : 0;
}

int BotView::PatternsComplete(int board) const {
  const Board cells = Cells(board);
  int complete = 0;
  for (int p = 0; p < BingoConditionChecker::kPatternCount; ++p) {
    bool all = true;
    for (int cell : BingoConditionChecker::Patterns()[static_cast<std::size_t>(p)].cells)
      all = all && cells[static_cast<std::size_t>(cell)].daubed;
    complete += all ? 1 : 0;
  }
  return complete;
}

int BotView::DaubCount(int board) const {
  if (board < 0 || board >= BoardCount()) return 0;
  const BingoBoardController* c = boards_[static_cast<std::size_t>(board)].controller.Get();
  return c != nullptr ? static_cast<int>(c->correctlyPressedButtons.size()) : 0;
}

int BotView::CellOf(int board, int number) const {
  if (board < 0 || board >= BoardCount()) return -1;
  const BoardRef& ref = boards_[static_cast<std::size_t>(board)];
  for (int i = 0; i < kCells; ++i) {
    const BingoButtonController* b = ref.cells[static_cast<std::size_t>(i)].controller.Get();
    if (b != nullptr && b->numberValue == number && i != BingoBoardController::kCentreCell) return i;
  }
  return -1;
}

// ---- bingo button and boosters ----

bool BotView::BingoLit() const {
  return inGame_ && UIController::instance != nullptr && UIController::instance->BingoButtonStatus() == 1;
}

int BotView::SlotCount() const {
  const BoosterController* c = BoosterController::instance;
  return inGame_ && c != nullptr ? static_cast<int>(c->availableBoosterButtonList.size()) : 0;
}

bool BotView::SlotHasBooster(int slot) const {
  if (slot < 0 || slot >= SlotCount()) return false;
  const BoosterButtonController* s =
      BoosterController::instance->availableBoosterButtonList[static_cast<std::size_t>(slot)].Get();
  return s != nullptr && s->hasAlreadyBooster;
}

int BotView::SlotKind(int slot) const {
  if (!SlotHasBooster(slot)) return -1;
  return BoosterController::instance->availableBoosterButtonList[static_cast<std::size_t>(slot)]
      ->associatedID;
}

bool BotView::DaubAnywhereOpen() const { return inGame_ && BoosterController::isDaubAnywhereEnabled; }
bool BotView::ExtraBallOpen() const { return inGame_ && BoosterController::isExtraBallEnabled; }
bool BotView::DaubNowOpen() const { return inGame_ && BoosterController::isDaubNowEnabled; }
int BotView::DaubNowNumber() const { return DaubNowPanelController::ballNumber; }

std::vector<int> BotView::ExtraBallCandidates() const {
  const SelectExtraBallController* c = SelectExtraBallController::instance;
  return inGame_ && c != nullptr ? c->boosterFreeNumbers : std::vector<int>{};
}

// ---- objects and taps ----

SceneObject* BotView::Find(const std::string& name) const {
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

bool BotView::OnScreen(const SceneObject& object) const {
  const Vec2 c = Centre(object);
  const Vec2 screen = ScreenSize();
  return c.x >= 0 && c.y >= 0 && c.x <= screen.x && c.y <= screen.y;
}

bool BotView::Reachable(const SceneObject& object) const {
  if (!object.ActiveInHierarchy() || !OnScreen(object)) return false;
  for (const SceneObject* o = engine_.Input().HitTest(Centre(object)); o != nullptr; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

std::vector<SceneObject*> BotView::VisibleButtons() const {
  std::vector<SceneObject*> out;
  engine_.VisitTree([&](SceneObject& o) {
    if (!o.ActiveSelf() || o.IsDestroying()) return false;
    if (o.GetComponent<Button>() != nullptr && OnScreen(o)) out.push_back(&o);
    return true;
  });
  return out;
}

bool BotView::Tap(const SceneObject& object) {
  if (!object.ActiveInHierarchy() || !OnScreen(object)) return false;
  TapAt(Centre(object));
  return true;
}

void BotView::TapAt(Vec2 point) {
  engine_.Input().QueueTap(point);
  ++tapsQueued_;
}

}  // namespace daub
