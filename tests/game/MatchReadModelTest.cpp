// The match's read model against the game it is a copy of: a seeded two-board match is played
// step by step through the game's own calls (daubs, a wrong pick, a booster, a bingo, a board
// switch, the game over), and after the frame that writes the model every part of it says what
// the game's managers say.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/view/MatchReadModel.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

using Model = MatchReadModel;

// The cell a daub handle names on its board, or -1.
int CellOf(const BingoBoardController& board, const Handle<SceneObject>& daub) {
  for (std::size_t i = 0; i < board.buttons.size(); ++i) {
    if (board.buttons[i] == daub) return static_cast<int>(i);
  }
  return -1;
}

void ExpectBoardIsTheGame(const Model::Board& seen, const BingoBoardController& board,
                          const std::string& where) {
  EXPECT_TRUE(seen.present) << where;
  EXPECT_EQ(seen.boardID, board.boardID) << where;
  EXPECT_EQ(seen.shown, board.Object().ActiveInHierarchy()) << where;
  const std::vector<int> numbers = board.CellNumbers();
  EXPECT_TRUE(std::equal(numbers.begin(), numbers.end(), seen.numbers.begin())) << where;
  std::vector<int> daubs;
  for (const Handle<SceneObject>& d : board.correctlyPressedButtons) daubs.push_back(CellOf(board, d));
  EXPECT_EQ(seen.daubs, daubs) << where;
  for (int i = 0; i < Model::kCells; ++i) {
    const bool daubed = i == Model::kCentreCell || std::find(daubs.begin(), daubs.end(), i) != daubs.end();
    const auto* button = board.buttons[static_cast<std::size_t>(i)]->GetComponent<Button>();
    EXPECT_EQ(seen.Daubed(i), daubed) << where << ", cell " << i;
    EXPECT_EQ(seen.Tappable(i), button->Enabled() && button->Interactable()) << where << ", cell " << i;
  }
  EXPECT_EQ(seen.patternsCounted, board.savedFoundBingoPatterns) << where;
  EXPECT_EQ(seen.freeNumbers, board.AllFreeNumbers()) << where;
}

// Every part of the model against the game's managers, read afresh.
void ExpectModelIsTheGame(const std::string& where) {
  const Model* model = Model::Current();
  ASSERT_NE(model, nullptr) << where;
  const GameManager& gm = *GameManager::instance;
  EXPECT_EQ(model->match.gameMode, GameManager::gameMode) << where;
  EXPECT_EQ(model->match.activeBoardID, GameManager::activeBoardID) << where;
  EXPECT_EQ(model->match.gameIsFinished, GameManager::gameIsFinished) << where;
  EXPECT_EQ(model->match.gameIsPaused, GameManager::gameIsPaused) << where;
  EXPECT_EQ(model->match.remainingTime, gm.remainingTime) << where;
  EXPECT_EQ(model->match.clockText, gm.gameTimeUI->Content()) << where;
  EXPECT_EQ(model->panels.gameOver, gm.gameoverPanel->ActiveInHierarchy()) << where;
  EXPECT_EQ(model->panels.bingoButtonStatus, UIController::instance->BingoButtonStatus()) << where;

  EXPECT_EQ(model->balls.called, BingoNumberGenerator::spawnedNumbers) << where;
  EXPECT_EQ(model->balls.ballSpawnerCounter, BingoNumberGenerator::ballSpawnerCounter) << where;
  for (int n = 1; n <= 75; ++n) {
    const auto& called = BingoNumberGenerator::spawnedNumbers;
    EXPECT_EQ(model->balls.isCalled.test(static_cast<std::size_t>(n)),
              std::find(called.begin(), called.end(), n) != called.end())
        << where << ", number " << n;
  }

  ASSERT_EQ(model->boards.size(), gm.availableBingoBoards.size()) << where;
  for (std::size_t b = 0; b < model->boards.size(); ++b) {
    ExpectBoardIsTheGame(model->boards[b], *gm.availableBingoBoards[b]->GetComponent<BingoBoardController>(),
                         where + ", board " + std::to_string(b));
  }

  const BoosterController& boosters = *BoosterController::instance;
  EXPECT_EQ(model->boosters.boosterBallFillAmount, BoosterController::boosterBallFillAmount) << where;
  EXPECT_EQ(model->boosters.isDaubAnywhereEnabled,
            static_cast<bool>(BoosterController::isDaubAnywhereEnabled))
      << where;
  EXPECT_EQ(model->boosters.readyToUseBoosterIDs, boosters.readyToUseBoosterIDs) << where;
  EXPECT_EQ(model->boosters.freeToSelectBoosterIDs, boosters.freeToSelectBoosterIDs) << where;
  ASSERT_EQ(model->boosters.slots.size(), boosters.availableBoosterButtonList.size()) << where;
  for (std::size_t s = 0; s < model->boosters.slots.size(); ++s) {
    const BoosterButtonController& slot = *boosters.availableBoosterButtonList[s];
    EXPECT_EQ(model->boosters.slots[s].hasAlreadyBooster, slot.hasAlreadyBooster) << where << ", slot " << s;
    if (slot.hasAlreadyBooster) {
      EXPECT_EQ(model->boosters.slots[s].associatedID, slot.associatedID) << where << ", slot " << s;
    }
    EXPECT_EQ(model->boosters.slots[s].dimmed, slot.LooksDimmed()) << where << ", slot " << s;
  }

  using S = ScoreManager;
  const Model::Ledger& l = model->ledger;
  EXPECT_EQ(l.total, S::GetTotalScore()) << where;
  EXPECT_EQ(l.gameScore, S::gameScore) << where;
  EXPECT_EQ(l.numberOfCorrectNormalDaubs, S::numberOfCorrectNormalDaubs) << where;
  EXPECT_EQ(l.numberOfCorrectPerfectDaubs, S::numberOfCorrectPerfectDaubs) << where;
  EXPECT_EQ(l.foundBingoPatterns, S::foundBingoPatterns) << where;
  EXPECT_EQ(l.noOfDaubPenalties, S::noOfDaubPenalties) << where;
  EXPECT_EQ(l.noOfIncorrectBingoChecks, S::noOfIncorrectBingoChecks) << where;
}

TEST(MatchReadModel, SaysWhatTheGameSaysThroughAScriptedMatch) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  h.Frames(1);
  ExpectModelIsTheGame("at the start");
  const int offBoard = h.NumberOnNoBoard();
  const auto newestIs = [&](int board, int cell) { h.SetCalled({offBoard, h.NumberAt(board, cell)}, 0.95f); };
  const auto slotHolding = [](int kind) -> BoosterButtonController* {
    for (const auto& slot : BoosterController::instance->availableBoosterButtonList) {
      if (slot->hasAlreadyBooster && slot->associatedID == kind) return slot.Get();
    }
    return nullptr;
  };
  constexpr int kDoubleScore = 1;
  constexpr int kDaubAnywhere = 2;
  struct Step {
    const char* what;
    std::function<void()> play;
    bool bingoReady;  // on the board in view
  };
  const std::vector<Step> steps{
      {"the newest ball daubed",
       [&] {
         newestIs(0, 0);
         h.Daub(0, 0);
       },
       false},
      {"a wrong pick takes a cell's button away", [&] { h.Daub(0, 7); }, false},
      {"half a second later it is back", [&] { h.Seconds(0.6f); }, false},
      {"two boosters are stacked",
       [&] {
         BoosterController::instance->SpawnRandomBooster(kDaubAnywhere);
         BoosterController::instance->SpawnRandomBooster(kDoubleScore);
       },
       false},
      {"one's panel is open, the other's slot dimmed", [&] { slotHolding(kDaubAnywhere)->UseThisBooster(); },
       false},
      {"a cell daubed anywhere closes it", [&] { h.Daub(0, 1); }, false},
      {"the other's slot lit again", [&] { h.Frames(1); }, false},
      {"the rest of the top row daubed",
       [&] {
         h.CallEverythingOffBoard();
         for (int cell = 2; cell < 5; ++cell) h.Daub(0, cell);
       },
       true},
      {"bingo called", [&] { GameManager::instance->ClickOnBingoButton(); }, false},
      {"the other board in view", [&] { GameManager::instance->SwitchBoard(1); }, false},
      {"a daub on it", [&] { h.Daub(1, 6); }, false},
      {"the game over",
       [&] {
         GameManager::instance->EndTheGameImmediately();
         ASSERT_TRUE(h.Until([] { return GameManager::instance->gameoverPanel->ActiveInHierarchy(); }, 10));
       },
       false},
  };
  for (const Step& step : steps) {
    step.play();
    h.Frames(1);
    ExpectModelIsTheGame(step.what);
    const Model& model = *Model::Current();
    EXPECT_EQ(model.boards[static_cast<std::size_t>(GameManager::activeBoardID)].BingoReady(),
              step.bingoReady)
        << step.what;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(Model::Current()->boards[0].patternsCounted, 1) << "the top row was paid for";
  EXPECT_TRUE(Model::Current()->match.gameIsFinished);
}

// The driver and the recorder read between two frames' ends, after the game was changed in ways
// no change count need have seen: Refresh() copies every part again rather than trust the counts.
TEST(MatchReadModel, RefreshReadsTheGameAsItStandsBetweenFrames) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  h.Frames(1);
  BingoBoardController& board = *h.Board(1);
  board.correctlyPressedButtons.push_back(board.buttons[8]);
  BoosterController::instance->readyToUseBoosterIDs.push_back(2);
  ASSERT_NE(Model::Refresh(), nullptr);
  ExpectModelIsTheGame("refreshed between frames");
  EXPECT_TRUE(Model::Current()->boards[1].Daubed(8));
}

}  // namespace
}  // namespace daub
