// The one game-state writer as its two readers see it: the match snapshot (floats exact) and the
// driver's state reply (floats shortest), on a two-board match.
#include <limits>

#include <gtest/gtest.h>

#include "drive/DriveJson.h"
#include "drive/MatchDriveSupport.h"
#include "game/boards/BingoBoardController.h"
#include "game/match/GameManager.h"
#include "game/view/MatchReadModel.h"
#include "replay/GameStateJson.h"
#include "replay/MatchSnapshot.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

using nlohmann::json;

class GameStateJsonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.Begin("2Card");
    h.Seconds(0.2f);
  }
  void TearDown() override { GameManager::extraTime = 0; }

  // Daubs cell 3 of board 0 with an older call and a cell of board 1 with the newest ball.
  void DaubBothBoards() {
    const int older = h.NumberAt(0, 3);
    for (int cell = 0; cell < 25; ++cell) {
      if (cell == 12 || cell == 3 || h.NumberAt(1, cell) == older) continue;
      newestCell = cell;
      break;
    }
    ASSERT_GE(newestCell, 0);
    h.SetCalled({older, h.NumberAt(1, newestCell)}, 0.8f);
    h.Daub(0, 3);
    h.Daub(1, newestCell);
    // The driver's sections read the match's model: refilled now, as the driver does before it replies.
    MatchReadModel::Refresh();
  }

  MatchHarness h;
  int newestCell = -1;
};

TEST_F(GameStateJsonTest, BothReadersWriteEachBoardWithItsOwnNumbersAndDaubs) {
  DaubBothBoards();
  const json snapshot = MatchSnapshot::Take()["boards"];
  const json driven = BoardsStateSection(h.engine);
  ASSERT_EQ(snapshot.size(), 2u);
  ASSERT_EQ(driven.size(), 2u);
  const int daubed[] = {3, newestCell};
  for (int b = 0; b < 2; ++b) {
    const std::vector<int> numbers = h.Board(b)->CellNumbers();
    for (const json* reader : {&snapshot[b], &driven[b]}) {
      EXPECT_EQ((*reader)["boardID"], b);
      EXPECT_EQ((*reader)["numbers"], json(numbers)) << "board " << b;
      EXPECT_EQ((*reader)["correctlyPressed"].back(), daubed[b]) << "board " << b;
      EXPECT_EQ((*reader)["savedFoundBingoPatterns"], 0);
    }
    EXPECT_EQ(snapshot[b]["correctlyPressed"], driven[b]["correctlyPressed"]);
  }
  EXPECT_NE(snapshot[0]["numbers"], snapshot[1]["numbers"]);
}

TEST_F(GameStateJsonTest, BothReadersShareTheLedgerAndTheCalls) {
  DaubBothBoards();
  const json snapshot = MatchSnapshot::Take();
  const json score = ScoreStateSection(h.engine);
  EXPECT_EQ(snapshot["score"]["numberOfCorrectNormalDaubs"], 1);
  EXPECT_EQ(snapshot["score"]["numberOfCorrectPerfectDaubs"], 1);
  for (const auto& [key, value] : snapshot["score"].items()) EXPECT_EQ(score[key], value) << key;
  const json balls = BallsStateSection(h.engine);
  for (const auto& [key, value] : snapshot["balls"].items()) EXPECT_EQ(balls[key], value) << key;
}

TEST_F(GameStateJsonTest, EachReaderWritesFloatsByItsOwnRule) {
  GameManager::extraTime = 0.1f;
  MatchReadModel::Refresh();
  const struct {
    const char* reader;
    json match;
    double extraTime;
  } cases[] = {
      {"snapshot", MatchSnapshot::Take()["match"], static_cast<double>(0.1f)},
      {"driver", MatchStateSection(h.engine), 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.match["extraTime"].get<double>(), c.extraTime) << c.reader;
    EXPECT_EQ(c.match["callback"], "None") << c.reader;
    EXPECT_EQ(c.match["gameMode"], 2) << c.reader;
  }
  EXPECT_TRUE(GameStateJson::ExactFloat(std::numeric_limits<float>::quiet_NaN()).is_number())
      << "the snapshot keeps even a NaN as it was";
  EXPECT_TRUE(DriveJson::Number(std::numeric_limits<float>::quiet_NaN()).is_null());
}

// A daub whose cell is gone keeps its place, so the list still counts every daub.
TEST_F(GameStateJsonTest, ADaubedCellThatIsGoneIsWrittenAsMinusOne) {
  DaubBothBoards();
  h.Board(0)->correctlyPressedButtons.push_back(Handle<SceneObject>{});
  h.Board(0)->NoteChange();  // a list written by hand is noted as the board's own writes are
  h.Frames(1);               // which the read model, written at the frame's end, then holds
  const GameStateJson writer(GameStateJson::ExactFloat);
  const json board = writer.Board(MatchReadModel::Current()->boards[0]);
  EXPECT_EQ(board["correctlyPressed"].back(), -1);
  EXPECT_EQ(board["correctlyPressed"][board["correctlyPressed"].size() - 2], 3);
  EXPECT_EQ(BoardsStateSection(h.engine)[0]["correctlyPressed"], board["correctlyPressed"]);
}

}  // namespace
}  // namespace daub
