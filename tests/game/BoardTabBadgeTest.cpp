// The tab of the board out of view says when that board holds the newest number or a bingo.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/match/GameManager.h"
#include "game/view/MatchReadModel.h"
#include "scenes/game/BoardTabBadge.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

BingoBoardController& Board(int id) {
  return *GameManager::instance->availableBingoBoards[static_cast<std::size_t>(id)]
              ->GetComponent<BingoBoardController>();
}

// What the badge of board 1 says once the frame has written the read model.
std::string HiddenMessage(MatchHarness& h) {
  h.Frames(1);
  const MatchReadModel& model = *MatchReadModel::Current();
  return BoardTabBadge::MessageFor(model, model.boards[1]);
}

// Found through its tab: a hidden badge is not found by path.
SceneObject& BadgeOf(const MatchHarness& h, int id) {
  SceneObject* tab = h.Find("SelectBoardButton_" + std::to_string(id));
  SceneObject* badge = tab != nullptr ? tab->FindDescendant("Badge") : nullptr;
  if (badge == nullptr) throw std::runtime_error("no badge on tab " + std::to_string(id));
  return *badge;
}

TEST(BoardTabBadge, SaysTheNewestNumberOrABingoOfTheBoardOutOfView) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  ASSERT_TRUE(h.Until([] { return !BingoNumberGenerator::spawnedNumbers.empty(); }, 10));
  BingoBoardController& hidden = Board(1);
  const std::vector<int> numbers = hidden.CellNumbers();
  // Which number the hidden board holds decides what the badge says.
  const int newest = BingoNumberGenerator::spawnedNumbers.back();
  const bool holds = std::find(numbers.begin(), numbers.end(), newest) != numbers.end();
  EXPECT_EQ(HiddenMessage(h), holds ? std::to_string(newest) : "");
  h.Frames(2);
  EXPECT_EQ(BadgeOf(h, 1).ActiveSelf(), holds);
  EXPECT_FALSE(BadgeOf(h, 0).ActiveSelf()) << "the board in view needs no badge";

  // A full first row daubed and not yet called: a bingo waits there.
  for (int cell = 0; cell < 5; ++cell) hidden.AddButtonToCorrectButtonsArray(*hidden.buttons[cell]);
  EXPECT_EQ(HiddenMessage(h), "BINGO");
  h.Frames(2);
  EXPECT_TRUE(BadgeOf(h, 1).ActiveSelf());
  EXPECT_EQ(BadgeOf(h, 1).FindDescendant("Text")->GetComponent<Text>()->Content(), "BINGO");
  hidden.savedFoundBingoPatterns = 1;  // called
  hidden.NoteChange();                 // as the board's own call does
  EXPECT_NE(HiddenMessage(h), "BINGO");

  // Once in view, the board speaks for itself.
  GameManager::instance->SwitchBoard(1);
  hidden.savedFoundBingoPatterns = 0;
  hidden.NoteChange();
  h.Frames(2);
  EXPECT_FALSE(BadgeOf(h, 1).ActiveSelf());
}

// The badge reads the cells' numbers as they are now, not as they were when it first looked.
TEST(BoardTabBadge, FollowsACellWhoseNumberChangedAfterItWasRead) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  ASSERT_TRUE(h.Until([] { return !BingoNumberGenerator::spawnedNumbers.empty(); }, 10));
  h.Frames(2);
  BingoBoardController& hidden = Board(1);
  const int newest = BingoNumberGenerator::spawnedNumbers.back();
  const auto controller = [&](int cell) {
    return hidden.buttons[static_cast<std::size_t>(cell)]->GetComponent<BingoButtonController>();
  };
  for (int cell = 0; cell < BingoBoardController::kCellCount; ++cell) {
    if (controller(cell)->numberValue == newest) controller(cell)->SetNumber(0);
  }
  h.Frames(2);
  ASSERT_EQ(BingoNumberGenerator::spawnedNumbers.back(), newest) << "no new ball in two frames";
  EXPECT_FALSE(BadgeOf(h, 1).ActiveSelf()) << "no cell holds the newest number any more";

  // An object gone elsewhere leaves every handle the badge reads as it was.
  h.engine.Destroy(h.engine.CreateObject("Elsewhere"));
  h.Frames(1);
  controller(3)->SetNumber(newest);
  h.Frames(2);
  EXPECT_TRUE(BadgeOf(h, 1).ActiveSelf());
  EXPECT_EQ(BadgeOf(h, 1).FindDescendant("Text")->GetComponent<Text>()->Content(), std::to_string(newest));
}

// A cell or a cell's controller put in place of one the badge read is read in its place.
TEST(BoardTabBadge, ReadsWhatReplacedACellOrItsController) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  ASSERT_TRUE(h.Until([] { return !BingoNumberGenerator::spawnedNumbers.empty(); }, 10));
  BingoBoardController& hidden = Board(1);
  const int newest = BingoNumberGenerator::spawnedNumbers.back();
  const auto forgetNewest = [&] {
    for (const Handle<SceneObject>& cell : hidden.buttons) {
      auto* controller = cell->GetComponent<BingoButtonController>();
      if (controller->numberValue == newest) controller->SetNumber(0);
    }
  };
  struct Case {
    const char* what;
    std::function<void()> replace;
  };
  const std::vector<Case> cases{
      {"a cell's controller",
       [&] {
         SceneObject& cell = *hidden.buttons[3];
         h.engine.Destroy(*cell.GetComponent<BingoButtonController>());
         cell.AddComponent<BingoButtonController>().SetNumber(newest);
       }},
      {"a cell",
       [&] {
         SceneObject& standIn = h.engine.CreateObject("StandIn", &hidden.Object());
         standIn.AddComponent<BingoButtonController>().SetNumber(newest);
         hidden.buttons[3] = &standIn;
         hidden.NoteChange();  // a cell list rewritten by hand is noted as the board's own writes are
       }},
  };
  for (const Case& c : cases) {
    forgetNewest();
    h.Frames(2);
    ASSERT_EQ(BingoNumberGenerator::spawnedNumbers.back(), newest) << "no new ball in two frames";
    ASSERT_FALSE(BadgeOf(h, 1).ActiveSelf()) << c.what;
    c.replace();
    h.Frames(2);
    EXPECT_TRUE(BadgeOf(h, 1).ActiveSelf()) << c.what;
    EXPECT_EQ(BadgeOf(h, 1).FindDescendant("Text")->GetComponent<Text>()->Content(), std::to_string(newest))
        << c.what;
  }
}

// The chosen tab's tint moves with the board in view, however long the tints stood still.
TEST(BoardSelectionTint, FollowsTheBoardInView) {
  MatchHarness h;
  h.BeginAndStart("2Card");
  h.Frames(30);
  const auto tint = [&](int id) {
    return h.Find("SelectBoardButton_" + std::to_string(id))->GetComponent<Image>()->GetColor();
  };
  const Color chosen = tint(0);
  const Color other = tint(1);
  ASSERT_NE(chosen, other);
  for (const int board : {1, 0, 1}) {
    GameManager::instance->SwitchBoard(board);
    h.Frames(30);
    EXPECT_EQ(tint(board), chosen) << "board " << board << " in view";
    EXPECT_EQ(tint(1 - board), other);
  }
}

}  // namespace
}  // namespace daub
