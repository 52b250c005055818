#include "game/view/MatchReadModelWriter.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <type_traits>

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
constexpr std::size_t kCells = Model::kCells;

bool Shown(const Handle<SceneObject>& object) {
  const SceneObject* o = object.Get();
  return o != nullptr && o->ActiveInHierarchy();
}

// The countdown panel stays up after "Go"; it counts as shown until "Go" has faded out.

// Handles are two plain numbers, equal exactly when their bytes are.
static_assert(std::is_trivially_copyable_v<Handle<SceneObject>> &&
              sizeof(Handle<SceneObject>) == 2 * sizeof(std::uint32_t));

bool SameHandles(const Handle<SceneObject>* a, const Handle<SceneObject>* b, std::size_t n) {
  return n == 0 || std::memcmp(a, b, n * sizeof(*a)) == 0;
}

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

}  // namespace

void MatchReadModelWriter::Awake() {
  static std::uint64_t scenes = 0;
  model_.serial = ++scenes;
  serviceId_ = GetEngine().AddService([this](float) { Fill(); });
  open_ = this;
  MatchReadModel::refresher = [] {
    if (open_ == nullptr) return;
    open_->Fill();
    open_->FillAsked();
  };
}

void MatchReadModelWriter::OnDestroy() {
  if (serviceId_ >= 0) GetEngine().RemoveService(serviceId_);
  serviceId_ = -1;
  if (MatchReadModel::current == &model_) MatchReadModel::current = nullptr;
  if (open_ == this) open_ = nullptr;
}

void MatchReadModelWriter::Fill() {
  FillMatch();
  FillPanels();
  FillBalls();
  FillBoards();
  FillBoosters();
  FillLedger();
  MatchReadModel::current = &model_;
}

// What only a reader that asks needs (the driver's reply): not worth its cost every frame.
void MatchReadModelWriter::FillAsked() {
  FillSpawned();
  FillBoosterPanels();
  FillScreen();
}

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
  CopyIfChanged(m.firedTimerPopups, gm->firedTimerPopups);
  const Text* clock = gm->gameTimeUI.Get();
  m.hasClock = clock != nullptr;
  if (clock != nullptr && m.clockText != clock->Content()) m.clockText = clock->Content();
}

// The countdown panel stays up after "Go"; it counts as shown until "Go" has faded out.
bool MatchReadModelWriter::CountdownShown(const GameManager& gm) {
  if (!Shown(gm.countdownPanel) || !gm.Go) return false;
  const SceneObject* go = gm.Go.Get();
  const Text* text = goText_.Get();
  if (text == nullptr || &text->Object() != go) {
    goText_ = go->GetComponent<Text>();
    text = goText_.Get();
  }
  return text == nullptr || text->color.a > 0;
}

void MatchReadModelWriter::FillPanels() {
  Model::Panels& p = model_.panels;
  const GameManager* gm = GameManager::instance;
  p.intro = gm != nullptr && Shown(gm->IntroThemePanel);
  p.gameOver = gm != nullptr && Shown(gm->gameoverPanel);
  p.countdown = gm != nullptr && CountdownShown(*gm);
  const UIController* ui = UIController::instance;
  p.hasBingoButton = ui != nullptr;
  p.bingoButtonStatus = ui != nullptr ? ui->BingoButtonStatus() : 0;
  p.settings = ui != nullptr && Shown(ui->settingsPanel);
  p.grid = AllNumbersGrid::instance != nullptr && AllNumbersGrid::instance->IsShown();
}

void MatchReadModelWriter::FillBalls() {
  Model::Balls& b = model_.balls;
  const std::vector<int>& spawned = BingoNumberGenerator::spawnedNumbers;
  // The list only grows in a match: anything else is read again from the start.
  const std::size_t seen = b.called.size();
  if (spawned.size() < seen || (seen > 0 && spawned[seen - 1] != b.called[seen - 1])) {
    b.called.clear();
    b.isCalled.reset();
  }
  for (std::size_t i = b.called.size(); i < spawned.size(); ++i) {
    const int n = spawned[i];
    b.called.push_back(n);
    if (n >= 1 && n <= 75) b.isCalled.set(static_cast<std::size_t>(n));
  }
  b.newest = spawned.empty() ? 0 : spawned.back();
  b.ballSpawnerCounter = BingoNumberGenerator::ballSpawnerCounter;
  b.timerOnLastBallIsEnabled = BingoNumberGenerator::timerOnLastBallIsEnabled;
  const TopBallController* newest = BingoNumberGenerator::NewestBall();
  b.hasNewest = newest != nullptr;
  b.newestRemainingTimePercent = newest != nullptr ? newest->remainingTimePercent : 0;
  b.present = BingoNumberGenerator::instance != nullptr;
}

void MatchReadModelWriter::FillBoards() {
  const GameManager* gm = GameManager::instance;
  const std::vector<Handle<SceneObject>> none;
  const std::vector<Handle<SceneObject>>& objects = gm != nullptr ? gm->availableBingoBoards : none;
  bool same = boardSources_.size() == objects.size();
  for (std::size_t i = 0; same && i < objects.size(); ++i) same = boardSources_[i].object == objects[i];
  if (!same) [[unlikely]] {
    boardSources_.assign(objects.size(), BoardSource{});
    for (std::size_t i = 0; i < objects.size(); ++i) boardSources_[i].object = objects[i];
    model_.boards.assign(objects.size(), Model::Board{});
  }
  for (std::size_t i = 0; i < boardSources_.size(); ++i) FillBoard(boardSources_[i], model_.boards[i]);
}

void MatchReadModelWriter::ResolveBoard(BoardSource& s) {
  s.objectNow = s.object.Get();
  if (!s.controller && s.objectNow != nullptr)
    s.controller = s.objectNow->GetComponent<BingoBoardController>();
  s.controllerNow = s.controller.Get();
  for (std::size_t i = 0; i < kCells; ++i) {
    s.cellControllersNow[i] = s.cellControllers[i].Get();
    s.cellButtonsNow[i] = s.cellButtons[i].Get();
  }
  s.resolvedAt = Tracked::UntrackCount();
  // A cell whose controller or button was replaced is looked up again.
  if (s.controllerNow == nullptr || s.controllerNow->buttons.size() < kCells) return;
  for (std::size_t i = 0; i < kCells; ++i) {
    if (s.cellControllersNow[i] != nullptr && s.cellButtonsNow[i] != nullptr) continue;
    SceneObject* cell = s.controllerNow->buttons[i].Get();
    if (cell == nullptr) continue;
    s.cellControllers[i] = cell->GetComponent<BingoButtonController>();
    s.cellButtons[i] = cell->GetComponent<Button>();
    s.cellControllersNow[i] = s.cellControllers[i].Get();
    s.cellButtonsNow[i] = s.cellButtons[i].Get();
  }
}

// A board gathers its cells a moment after the scene opens.
void MatchReadModelWriter::FindCells(BoardSource& s) {
  for (std::size_t i = 0; i < kCells; ++i) {
    SceneObject* cell = s.controllerNow->buttons[i].Get();
    if (cell == nullptr) continue;
    s.cellControllers[i] = cell->GetComponent<BingoButtonController>();
    s.cellButtons[i] = cell->GetComponent<Button>();
  }
  s.resolvedAt = ~std::uint64_t{0};
}

void MatchReadModelWriter::FillBoard(BoardSource& s, Model::Board& board) {
  bool reread = false;  // the handles may resolve to other objects: every cell is read again
  if (s.resolvedAt != Tracked::UntrackCount()) [[unlikely]] {
    ResolveBoard(s);
    reread = true;
  }
  const BingoBoardController* c = s.controllerNow;
  board.present = c != nullptr && s.objectNow != nullptr;
  board.shown = s.objectNow != nullptr && s.objectNow->ActiveInHierarchy();
  board.activeSelf = s.objectNow != nullptr && s.objectNow->ActiveSelf();
  board.object = s.object;
  if (c == nullptr) return;
  // A board gathers its cells a moment after the scene opens; a cell put in another's place is
  // found in its place.
  if (c->buttons.size() >= kCells &&
      (!board.cellsFound || !SameHandles(board.cells.data(), c->buttons.data(), kCells))) [[unlikely]] {
    FindCells(s);
    for (std::size_t i = 0; i < kCells; ++i) board.cells[i] = c->buttons[i];
    board.cellsFound = true;
    s.daubsOf = nullptr;  // matched again against the cells
    ResolveBoard(s);
    reread = true;
  }
  board.boardID = c->boardID;
  board.patternsCounted = c->savedFoundBingoPatterns;
  FillFreeNumbers(s, board, reread);
  for (std::size_t i = 0; i < kCells; ++i) {
    const BingoButtonController* cell = s.cellControllersNow[i];
    board.numbers[i] = cell != nullptr ? cell->numberValue : 0;
  }
  if (reread || s.buttonsReadAt != BingoButtonController::buttonChanges) [[unlikely]] {
    s.buttonsReadAt = BingoButtonController::buttonChanges;
    std::uint32_t tappable = 0;
    for (std::size_t i = 0; i < kCells; ++i) {
      const Button* button = s.cellButtonsNow[i];
      if (button != nullptr && button->Enabled() && button->Interactable()) tappable |= 1u << i;
    }
    board.tappable = tappable;
  }
  FillDaubs(s, board);
  if (board.daubed != s.countedFor) {
    s.countedFor = board.daubed;
    board.patternsComplete = BingoConditionChecker::CompletePatterns(board.daubed | 1u << Model::kCentreCell);
  }
}

void MatchReadModelWriter::FillFreeNumbers(BoardSource& s, Model::Board& board, bool reread) {
  if (!reread && s.columnsReadAt == BingoBoardController::columnChanges) [[likely]]
    return;
  s.columnsReadAt = BingoBoardController::columnChanges;
  board.freeNumbers.clear();
  const auto lists = s.controllerNow->FreeNumberLists();
  for (std::size_t c = 0; c < lists.size(); ++c) {
    const std::vector<int>* list = lists[c];
    board.freeColumnSizes[c] = list != nullptr ? static_cast<int>(list->size()) : 0;
    if (list != nullptr) board.freeNumbers.insert(board.freeNumbers.end(), list->begin(), list->end());
  }
}

void MatchReadModelWriter::FillDaubs(BoardSource& s, Model::Board& board) {
  const BingoBoardController* c = s.controllerNow;
  const std::vector<Handle<SceneObject>>& pressed = c->correctlyPressedButtons;
  std::vector<Handle<SceneObject>>& seen = s.daubsSeen;
  // The list is only added to or cleared: the same length and the same last daub is the same list.
  const bool same =
      s.daubsOf == c && pressed.size() == seen.size() && (seen.empty() || seen.back() == pressed.back());
  const bool grown = same || (s.daubsOf == c && pressed.size() >= seen.size() &&
                              SameHandles(seen.data(), pressed.data(), seen.size()));
  if (!grown) [[unlikely]] {
    board.daubed = 0;
    s.daubsOf = c;
    seen.clear();
    s.daubCells.clear();
    board.daubs.clear();
  }
  const bool anyNew = seen.size() < pressed.size();
  for (std::size_t d = seen.size(); d < pressed.size(); ++d) {
    for (std::size_t i = 0; i < kCells; ++i) {
      if (board.cells[i] == pressed[d]) board.daubed |= 1u << i;
    }
    seen.push_back(pressed[d]);
    s.daubCells.push_back(CellIndexOf(pressed[d]));
  }
  // A daub whose cell is gone reads as -1: looked at again only after an untrack.
  const std::uint64_t untracks = Tracked::UntrackCount();
  if (!anyNew && grown && s.daubsCheckedAt == untracks) return;
  s.daubsCheckedAt = untracks;
  board.daubs.resize(seen.size());
  for (std::size_t d = 0; d < seen.size(); ++d) board.daubs[d] = seen[d] ? s.daubCells[d] : -1;
}

void MatchReadModelWriter::FillBoosters() {
  Model::Boosters& b = model_.boosters;
  b.boosterBallFillAmount = BoosterController::boosterBallFillAmount;
  b.isDoubleScoreEnabled = BoosterController::isDoubleScoreEnabled;
  b.isDaubAnywhereEnabled = static_cast<bool>(BoosterController::isDaubAnywhereEnabled);
  b.isExtraBallEnabled = static_cast<bool>(BoosterController::isExtraBallEnabled);
  b.isDaubNowEnabled = static_cast<bool>(BoosterController::isDaubNowEnabled);
  b.daubNowNumber = DaubNowPanelController::ballNumber;
  const SelectExtraBallController* extra = SelectExtraBallController::instance;
  if (extra != nullptr) {
    CopyIfChanged(b.extraBallCandidates, extra->boosterFreeNumbers);
  } else {
    b.extraBallCandidates.clear();
  }
  const BoosterController* boosters = BoosterController::instance;
  b.present = boosters != nullptr;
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
    out.associatedID = slot != nullptr ? slot->associatedID : -1;
    out.dimmed = slot != nullptr && slot->LooksDimmed();
  }
  CopyIfChanged(b.readyToUseBoosterIDs, boosters->readyToUseBoosterIDs);
  CopyIfChanged(b.freeToSelectBoosterIDs, boosters->freeToSelectBoosterIDs);
}

void MatchReadModelWriter::FillLedger() {
  using S = ScoreManager;
  Model::Ledger& l = model_.ledger;
  l.total = S::GetTotalScore();
  l.totalScore = S::totalScore;
  l.gameScore = S::gameScore;
  l.numberOfCorrectNormalDaubs = S::numberOfCorrectNormalDaubs;
  l.numberOfCorrectFastDaubs = S::numberOfCorrectFastDaubs;
  l.numberOfCorrectPerfectDaubs = S::numberOfCorrectPerfectDaubs;
  l.speedyDaubsScore = S::speedyDaubsScore;
  l.foundBingoPatterns = S::foundBingoPatterns;
  l.foundMultipleBingoPatternsAtOnce = S::foundMultipleBingoPatternsAtOnce;
  l.noOfBonusBoosters = S::noOfBonusBoosters;
  l.bonusBoosterScore = S::bonusBoosterScore;
  l.noOfDaubPenalties = S::noOfDaubPenalties;
  l.noOfIncorrectBingoChecks = S::noOfIncorrectBingoChecks;
  l.noOfBlackouts = S::noOfBlackouts;
  l.present = S::instance != nullptr;
}

// The list only grows, and a ball once gone stays gone: only the balls from the first that lives
// on are read again.
void MatchReadModelWriter::FillSpawned() {
  Model::Balls& b = model_.balls;
  const auto& balls = BingoNumberGenerator::spawnedBalls;
  const std::size_t seen = b.spawned.size();
  if (balls.size() < seen || (seen > 0 && !(balls[seen - 1] == lastSpawned_))) [[unlikely]] {
    b.spawned.clear();
    firstLiveSpawned_ = 0;
  }
  b.spawned.resize(balls.size());
  lastSpawned_ = balls.empty() ? Handle<TopBallController>() : balls.back();
  bool allGoneSoFar = true;
  for (std::size_t i = firstLiveSpawned_; i < balls.size(); ++i) {
    TopBallController* ball = balls[i].Get();
    Model::Balls::Spawned& out = b.spawned[i];
    if (ball == nullptr) {
      out.object.Reset();
      if (allGoneSoFar) firstLiveSpawned_ = i + 1;
      continue;
    }
    allGoneSoFar = false;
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
  const Handle<SceneObject> none;
  const Handle<SceneObject>& daubNowPanel = boosters != nullptr ? boosters->daubNowPanel : none;
  const Handle<SceneObject>& extraPanel = boosters != nullptr ? boosters->selectExtraBallPanel : none;
  b.daubNowShown = Shown(daubNowPanel);
  b.selectExtraBallShown = Shown(extraPanel);
  b.daubAnywhereShown = boosters != nullptr && Shown(boosters->daubAnywherePanel);
  const DaubNowPanelController* daubNow = PanelController(daubNowPanel_, daubNowPanel);
  b.hasDaubNowPanel = daubNow != nullptr;
  b.daubNowRemainingTimePercent = daubNow != nullptr ? daubNow->remainingTimePercent : 0;
  const SelectExtraBallController* extra = PanelController(selectExtraBallPanel_, extraPanel);
  b.hasSelectExtraBallPanel = extra != nullptr;
  b.selectExtraBallFreeNumber = extra != nullptr ? extra->FreeNumber : 0;
}

// Handles are two words each: copied every frame rather than compared.
void MatchReadModelWriter::FillScreen() {
  Model::Screen& s = model_.screen;
  const UIController* ui = UIController::instance;
  const std::string_view pattern = ui != nullptr ? ui->bingoButtonFoundPatternSprite : kDefaultPatternSprite;
  if (model_.panels.patternSprite != pattern) model_.panels.patternSprite = pattern;
  s.score = ScoreManager::instance != nullptr ? ScoreManager::instance->scoreUI : Handle<Text>();
  const BoosterController* boosters = BoosterController::instance;
  s.boosterBar = boosters != nullptr ? boosters->boosterBarUI : Handle<Image>();
  s.doubleScoreBar = boosters != nullptr ? boosters->DoubleScoreBarUI : Handle<Image>();
  s.fullText = boosters != nullptr ? boosters->fullTextIndicatorUI : Handle<SceneObject>();
  s.doubleScore = boosters != nullptr ? boosters->DoubleScoreUI : Handle<SceneObject>();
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
