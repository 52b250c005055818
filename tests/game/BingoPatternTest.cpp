/*
 * Runs BingoConditionChecker alone, with no match around it, on plain objects whose names stand
 * for the cells. Check turns cell indices into handles and returns the checker's 14 flags, one for
 * each pattern. A parameterised test takes every pattern with the centre free and playable; the
 * plain tests cover a full board, too few daubs and names that are not cells.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "game/boards/BingoConditionChecker.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// The checker alone, over cells that are only named objects.
class PatternMatch : public ::testing::Test {
 protected:
  PatternMatch() {
    for (int i = 0; i < 25; ++i) cells.push_back(&engine.CreateObject("Button_" + std::to_string(i)));
    checker = &engine.CreateObject("Checker").AddComponent<BingoConditionChecker>();
  }
  std::vector<bool> Check(const std::vector<int>& daubed) {
    std::vector<Handle<SceneObject>> list;
    for (int i : daubed) list.emplace_back(cells[static_cast<std::size_t>(i)]);
    return checker->CheckBoardForBingoCondition(list, false);
  }
  // The list comes by value, so the shared pattern table is left alone. A list that lacks the cell
  // comes back unchanged.
  static std::vector<int> Without(std::vector<int> cells, int cell) {
    std::erase(cells, cell);
    return cells;
  }

  Engine engine;
  std::vector<SceneObject*> cells;
  BingoConditionChecker* checker = nullptr;
};

struct PatternCase {
  int index;
  bool playableCentre;
};

class EveryPattern : public PatternMatch, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(EveryPattern, CompletesWithItsCellsAndTheFreeCentreCredit) {
  const auto [index, playable] = GetParam();
  PlayableCentre centre(playable);
  const auto& pattern = BingoConditionChecker::Patterns()[static_cast<std::size_t>(index)];
  const std::vector<int> allButCentre = Without(pattern.cells, 12);
  const bool isBlackout = index == BingoConditionChecker::kBlackout;

  // The pattern's cells other than the centre.
  const std::vector<bool> results = Check(allButCentre);
  ASSERT_EQ(results.size(), 14u);
  // Only a pattern through a playable centre is still incomplete here; with a free centre the
  // remaining cells are enough.
  const bool completeWithoutCentre = !pattern.throughCentre || !playable;
  EXPECT_EQ(results[static_cast<std::size_t>(index)], completeWithoutCentre);
  // Blackout is left out because its cells also complete other patterns, whose flags are then
  // rightly true.
  if (!isBlackout) {
    for (int other = 0; other < 14; ++other) {
      if (other != index) {
        EXPECT_FALSE(results[static_cast<std::size_t>(other)]) << "pattern " << other;
      }
    }
  }
  // With the centre daubed as well (possible only when it is playable).
  if (pattern.throughCentre && playable) {
    EXPECT_TRUE(Check(pattern.cells)[static_cast<std::size_t>(index)]);
  }
}

std::vector<PatternCase> AllPatternCases() {
  std::vector<PatternCase> cases;
  // 14 patterns with two centre settings give 28 cases.
  for (int i = 0; i < 14; ++i) {
    cases.push_back({i, false});
    cases.push_back({i, true});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Patterns, EveryPattern, ::testing::ValuesIn(AllPatternCases()),
                         [](const auto& info) {
                           // Google Test needs unique names made of letters, digits and
                           // underscores; index 5 gives 5_free and 5_playable.
                           return std::to_string(info.param.index) +
                                  (info.param.playableCentre ? "_playable" : "_free");
                         });

TEST_F(PatternMatch, FreeCentreBlackoutCompletesEveryPattern) {
  PlayableCentre centre(false);
  std::vector<int> all;
  for (int i = 0; i < 25; ++i) {
    if (i != 12) all.push_back(i);
  }
  const auto results = Check(all);
  EXPECT_EQ(std::count(results.begin(), results.end(), true), 14);
}

TEST_F(PatternMatch, NothingDaubedIsFourteenFalseEntries) {
  EXPECT_EQ(Check({}), std::vector<bool>(14, false));
  // Cells 0 to 3 are one short of row 1: a near miss still returns the full 14 entries, with no
  // flag set.
  EXPECT_EQ(Check({0, 1, 2, 3}), std::vector<bool>(14, false));
}

// A daubed button counts as the cell its name gives, and only an exact cell name gives one.
TEST_F(PatternMatch, OnlyExactCellNamesCountTowardsAPattern) {
  // button_4 and Cell_4 carry the very number the row below lacks, so accepting either prefix
  // would complete it.
  const char* const notCells[] = {"Button_07", "Button_25", "Button_",   "Button_3x",
                                  "button_4",  "Cell_4",    "Button_100"};
  for (const char* name : notCells) {
    SceneObject& impostor = engine.CreateObject(name);
    std::vector<Handle<SceneObject>> rowOne;
    for (int i = 0; i < 4; ++i) rowOne.emplace_back(cells[static_cast<std::size_t>(i)]);
    rowOne.emplace_back(&impostor);
    // Flag 5 is row 1. Swapping in the real cell 4 afterwards turns it true, which shows that the
    // impostor alone had kept it false.
    EXPECT_FALSE(checker->CheckBoardForBingoCondition(rowOne, false)[5]) << name;
    rowOne.back() = cells[4];
    EXPECT_TRUE(checker->CheckBoardForBingoCondition(rowOne, false)[5]) << name;
  }
}

}  // namespace
}  // namespace daub
