/*
 * Runs one bingo card from the draw to the scoring of its calls. Awake empties the card and zeroes
 * its stored pattern count; shortly after Start the cells are gathered and dealt five numbers per
 * column. A daub then arrives as three calls in order: AddButtonToCorrectButtonsArray,
 * CheckBingoCondition with false, RemoveButtonNumberFromColumnList. CheckBingoCondition compares
 * the patterns now complete with the stored count; with false it sets the bingo button's look and
 * scores nothing, with true it settles the call as a blackout, a good call or a wrong one.
 */
#include "game/boards/BingoBoardController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/match/Config.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "presentation/CamShake.h"
#include "presentation/ParticleManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/VfxSpawner.h"
#include "presentation/Vibration.h"

namespace daub {
namespace {

std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

// A new list on each call, because two columns holding the same pointer would mix their numbers.
BingoBoardController::NumberList EmptyList() { return std::make_shared<std::vector<int>>(); }

void BingoButtonLook(int status) {
  if (UIController::instance != nullptr) UIController::instance->UpdateBingoButton(status);
}

// The routine is started on CamShake and not on the card, so the shake belongs to the component
// that performs it.
void Shake(float duration, float power) {
  if (CamShake::instance != nullptr)
    CamShake::instance->StartRoutine(CamShake::instance->Shake(duration, power));
}

}  // namespace

// Column c, counted from 0, may hold 15c+1 to 15c+15. RemoveButtonNumberFromColumnList finds the
// column back by division, so the two must change together.
BingoBoardController::BingoBoardController()
    : letter_B_Numbers(Range(1, 15)),
      letter_I_Numbers(Range(16, 30)),
      letter_N_Numbers(Range(31, 45)),
      letter_G_Numbers(Range(46, 60)),
      letter_O_Numbers(Range(61, 75)) {}

// Board 2 uses "SavedFoundBingoPatternsForBoard_2". Boards with equal IDs would share one count,
// and GatherCells would give them the same cells.
std::string BingoBoardController::SavedPatternsKey() const {
  return "SavedFoundBingoPatternsForBoard_" + std::to_string(boardID);
}

void BingoBoardController::Awake() { InitAllArrays(); }

// The stored count is zeroed along with the member, since CheckBingoCondition reads the setting: a
// count left from an earlier match would make the first real bingo look already scored.
void BingoBoardController::InitAllArrays() {
  buttons.clear();
  buttonNumbers.clear();
  buttonImages.clear();
  correctlyPressedButtons.clear();
  ingameLetterArray_B = EmptyList();
  ingameLetterArray_I = EmptyList();
  ingameLetterArray_N = EmptyList();
  ingameLetterArray_G = EmptyList();
  ingameLetterArray_O = EmptyList();
  // Copies the pointer, not the numbers: from here on the free list and the drawn list are one
  // vector.
  column_B_FreeNumbers = ingameLetterArray_B;
  column_I_FreeNumbers = ingameLetterArray_I;
  column_N_FreeNumbers = ingameLetterArray_N;
  column_G_FreeNumbers = ingameLetterArray_G;
  column_O_FreeNumbers = ingameLetterArray_O;
  savedFoundBingoPatterns = 0;
  NoteChange();
  GetEngine().Settings().SetInt(SavedPatternsKey(), 0);
}

void BingoBoardController::Start() { StartRoutine(PopulateCo()); }

Routine BingoBoardController::PopulateCo() {
  // GatherCells skips a cell whose mainBingoBoardParent is not set yet, and cells set it in their
  // own Awake, so they must have woken before this runs.
  co_await WaitSeconds{0.05f};
  PopulateMainArrays();
}

// The steps depend on each other: dealing needs the sorted cells and the drawn numbers, and the
// centre number may leave its list only after dealing.
void BingoBoardController::PopulateMainArrays() {
  GatherCells();
  DrawColumns();
  AssignNumbers();
  column_B_FreeNumbers = ingameLetterArray_B;
  column_I_FreeNumbers = ingameLetterArray_I;
  column_N_FreeNumbers = ingameLetterArray_N;
  column_G_FreeNumbers = ingameLetterArray_G;
  column_O_FreeNumbers = ingameLetterArray_O;
  // The free centre keeps its number on screen but is never daubed.
  if (!Config::isMiddleButtonPlayable && column_N_FreeNumbers->size() > 2) {
    // Index 2 is the third N number, dealt to cell 5 * 2 + 2 = 12, the centre. As the drawn list
    // is the same vector, erasing it before AssignNumbers would move the later N numbers up a row
    // and leave cell 22 without one.
    column_N_FreeNumbers->erase(column_N_FreeNumbers->begin() + 2);
  }
  populated_ = true;
  NoteChange();
}

void BingoBoardController::GatherCells() {
  Engine& engine = GetEngine();
  std::vector<BingoButtonController*> cells;
  for (SceneObject* o : engine.FindObjectsWithTag("BoardButton")) {
    auto* cell = o->GetComponent<BingoButtonController>();
    // Cells of other boards carry the same tag, so ownership is settled by the board ID of each
    // cell's ancestor.
    if (cell == nullptr || !cell->mainBingoBoardParent) continue;
    const auto* board = cell->mainBingoBoardParent->GetComponent<BingoBoardController>();
    if (board != nullptr && board->boardID == boardID) cells.push_back(cell);
  }
  // The tag search has no fixed order; the patterns rely on cell order.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const BingoButtonController* a, const BingoButtonController* b) {
                     return a->CellIndex() < b->CellIndex();
                   });
  // The three lists are filled together and stay parallel: entry i of each belongs to the same
  // cell.
  for (BingoButtonController* cell : cells) {
    buttons.emplace_back(&cell->Object());
    buttonNumbers.push_back(cell->buttonChildNumber);
    buttonImages.push_back(cell->buttonChildImage);
  }
}

// Writes through the pointers instead of replacing them, so the free lists that share these
// vectors see the drawn numbers too.
void BingoBoardController::DrawColumns() {
  *ingameLetterArray_B = GetRandomItemsFromList(letter_B_Numbers, 5);
  *ingameLetterArray_I = GetRandomItemsFromList(letter_I_Numbers, 5);
  *ingameLetterArray_N = GetRandomItemsFromList(letter_N_Numbers, 5);
  *ingameLetterArray_G = GetRandomItemsFromList(letter_G_Numbers, 5);
  *ingameLetterArray_O = GetRandomItemsFromList(letter_O_Numbers, 5);
}

void BingoBoardController::AssignNumbers() {
  const std::array<const std::vector<int>*, 5> drawn{ingameLetterArray_B.get(), ingameLetterArray_I.get(),
                                                     ingameLetterArray_N.get(), ingameLetterArray_G.get(),
                                                     ingameLetterArray_O.get()};
  for (std::size_t r = 0; r < 5; ++r) {
    for (std::size_t c = 0; c < 5; ++c) {
      // Cells run row by row while numbers are drawn by column: row 2, column 3 is cell 13 and
      // takes the third G number.
      const std::size_t index = 5 * r + c;
      if (index >= buttons.size() || !buttons[index] || r >= drawn[c]->size()) continue;
      auto* cell = buttons[index]->GetComponent<BingoButtonController>();
      if (cell == nullptr) continue;
      cell->SetNumber((*drawn[c])[r]);
    }
  }
}

void BingoBoardController::RemoveButtonNumberFromColumnList(int number) {
  Log::Info(fmt::format("Removing button/number: {} from the list", number));
  // The column is computed from the number, and 76 would already give index 5, past the five
  // lists.
  if (number < 1 || number > 75) return;
  const auto lists = std::array{column_B_FreeNumbers, column_I_FreeNumbers, column_N_FreeNumbers,
                                column_G_FreeNumbers, column_O_FreeNumbers};
  // 15 gives 14 / 15 = 0, column B; 16 gives 1, column I; 75 gives 4, column O.
  std::vector<int>& list = *lists[static_cast<std::size_t>((number - 1) / 15)];
  const auto it = std::find(list.begin(), list.end(), number);
  // A number that is already gone is simply passed over.
  if (it != list.end()) list.erase(it);
  NoteChange();
}

void BingoBoardController::AddButtonToCorrectButtonsArray(SceneObject& button) {
  correctlyPressedButtons.emplace_back(&button);
  NoteChange();
}

// The pointers are null before Awake, and InitAllArrays replaces the lists, so a caller must not
// keep them across a reset.
std::array<const std::vector<int>*, 5> BingoBoardController::FreeNumberLists() const {
  return {column_B_FreeNumbers.get(), column_I_FreeNumbers.get(), column_N_FreeNumbers.get(),
          column_G_FreeNumbers.get(), column_O_FreeNumbers.get()};
}

std::vector<int> BingoBoardController::AllFreeNumbers() const {
  std::vector<int> all;
  for (const std::vector<int>* list : FreeNumberLists()) {
    if (list != nullptr) all.insert(all.end(), list->begin(), list->end());
  }
  return all;
}

std::vector<int> BingoBoardController::CellNumbers() const {
  // Starts as 25 zeros, so a cell that is missing or has no controller keeps 0 and the later
  // numbers keep their places.
  std::vector<int> numbers(kCellCount, 0);
  for (std::size_t i = 0; i < buttons.size() && i < numbers.size(); ++i) {
    if (!buttons[i]) continue;
    if (const auto* cell = buttons[i]->GetComponent<BingoButtonController>()) numbers[i] = cell->numberValue;
  }
  return numbers;
}

bool BingoBoardController::IsFull() const {
  if (buttons.size() != static_cast<std::size_t>(kCellCount)) return false;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The free centre cannot be daubed and never enters the daub list; without this exception such
    // a board could never be full.
    if (i == static_cast<std::size_t>(kCentreCell) && !Config::isMiddleButtonPlayable) continue;
    const bool daubed = std::any_of(correctlyPressedButtons.begin(), correctlyPressedButtons.end(),
                                    [&](const Handle<SceneObject>& d) { return d == buttons[i]; });
    if (!daubed) return false;
  }
  return true;
}

// ---- the slide ----

void BingoBoardController::MoveTo(float x, float y) {
  // The starting x is read once, here, so the whole slide is measured from where the card stood at
  // the call.
  StartRoutine(MoveToCo(Object().GetRect().anchoredPosition.x, x, y));
}

Routine BingoBoardController::MoveToCo(float fromX, float toX, float toY) {
  float t = 0;
  while (true) {
    // The slide takes about a third of a second: at 60 frames a second t grows by 0.05 a frame,
    // some 20 frames. Only x is eased; y takes its target on the first step.
    t += 3 * GetEngine().GetTime().deltaTime;
    const float s = SmoothStep01(t);
    Object().EditRect()->anchoredPosition.x = fromX + (toX - fromX) * s;
    Object().EditRect()->anchoredPosition.y = toY;
    // Tested after the position is written, so the step that reaches 1 is still shown.
    if (t >= 1) break;
    co_await NextFrame{};
  }
}

// ---- the bingo check ----

void BingoBoardController::CheckBingoCondition(bool applyResultToBoard) {
  if (BingoConditionChecker::instance == nullptr) return;
  const std::vector<bool> results = BingoConditionChecker::instance->CheckBoardForBingoCondition(
      correctlyPressedButtons, applyResultToBoard);
  // An empty result means the check could not be made. A card without daubs gives a full list of
  // false values instead, so a call on it goes on and counts as wrong.
  if (results.empty()) {
    Log::Info("Check failed. Exit");
    return;
  }
  Vibration::Vibrate(Vibration::smallVibrationForce);
  SfxPlayer::Play(0);
  const int count = static_cast<int>(std::count(results.begin(), results.end(), true));
  int saved = GetEngine().Settings().GetInt(SavedPatternsKey(), 0);
  // Only this board writes the count, from 0 to every pattern; anything else came from outside
  // and must not reach the score's arithmetic, where it could overflow.
  if (saved < 0 || saved > BingoConditionChecker::kPatternCount) {
    Log::Warning(
        fmt::format("Stored pattern count {} is out of range; using the nearest possible one", saved));
    saved = std::clamp(saved, 0, BingoConditionChecker::kPatternCount);
  }
  // Nothing new since the last good call: with 2 stored and 2 complete, a call is wrong, while
  // with 3 complete it pays. A mere check only puts the button out.
  if (saved >= count) {
    if (applyResultToBoard) ApplyWrongCall();
    BingoButtonLook(0);
    return;
  }
  // After a daub the button lights to show that a call would pay; the count stays unstored so that
  // the call itself still finds the pattern new.
  if (!applyResultToBoard) {
    BingoButtonLook(1);
    return;
  }
  Vibration::Vibrate(Vibration::mediumVibrationForce);
  Log::Info(fmt::format(">>>>> Apply Result {}", ScoreManager::noOfBlackouts));
  // The blackout pattern needs the whole card, which completes the others as well, so the count
  // reaches its maximum only then.
  if (count == BingoConditionChecker::kPatternCount) {
    ApplyBlackout(count, saved);
  } else {
    ApplyGoodCall(count, saved);
  }
}

// Keeps the member and the setting equal; the next check compares against the setting.
void BingoBoardController::StorePatternCount(int count) {
  savedFoundBingoPatterns = count;
  NoteChange();
  GetEngine().Settings().SetInt(SavedPatternsKey(), count);
}

void BingoBoardController::ApplyBlackout(int count, int saved) {
  ScoreManager::RecordBlackout(count, saved);
  StorePatternCount(count);
  Shake(0.95f, 0.5f);
  // A blackout gets its own moment, as a bingo does: a headline and a fanfare of its own.
  SfxPlayer::Play(20);
  if (VfxSpawner::instance != nullptr) {
    VfxSpawner::instance->CreateTextEffect(0, 0, 0, 0, "BlackoutTextEffect", "BLACKOUT!", true);
  }
  Log::Info(fmt::format(">>>>> No Of Blackouts {}", ScoreManager::noOfBlackouts));
  // Read after RecordBlackout, so the comparison sees the ledger with this blackout in it. The
  // match total is asked for only when the number of blackouts equals gameMode exactly.
  if (ScoreManager::noOfBlackouts == GameManager::gameMode) {
    Log::Info(">>>>> Bingo Condition Check");
    if (GameManager::instance != nullptr) GameManager::instance->TotalNumberOfDaubs();
  }
}

void BingoBoardController::ApplyGoodCall(int count, int saved) {
  Shake(0.45f, 0.15f);
  SfxPlayer::Play(19);
  // A cosmetic choice: the engine's stream, never the match's.
  if (SfxPlayer::instance != nullptr) SfxPlayer::instance->PlayTaunt(GetEngine().Random().Range(5, 9));
  if (ParticleManager::instance != nullptr) ParticleManager::instance->CreateParticle(3, 0, 0, 0);
  if (VfxSpawner::instance != nullptr) {
    VfxSpawner::instance->CreateTextEffect(0, 0, 0, 0, "BingoCallTextEffect", "Awesome!", true);
  }
  // Gets both counts, so the ledger can tell the new patterns from those already paid: 3 and 1
  // means two new ones.
  ScoreManager::RecordBingoPatterns(count, saved);
  StorePatternCount(count);
  BingoButtonLook(0);
  Log::Info(fmt::format(">>>>> No Of Found Patterns {}", count));
}

// The stored count stays as it was, so a wrong call does not use up a later bingo.
void BingoBoardController::ApplyWrongCall() {
  SfxPlayer::Play(27);
  Vibration::Vibrate(Vibration::HighVibrationForce);
  ScoreManager::RecordIncorrectBingoCheck();
  if (VfxSpawner::instance != nullptr) {
    VfxSpawner::instance->CreateTextEffect(
        1, 0, 0, 0, "WrongBingoCallTextEffect",
        fmt::format("Wrong Bingo Call!    {}", Config::incorrectBingoCheckScore), false);
  }
}

}  // namespace daub
