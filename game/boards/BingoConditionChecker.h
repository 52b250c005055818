// Matches a board's daubed cells against the 14 fixed patterns and animates found patterns.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class SceneObject;

class BingoConditionChecker : public Component {
 public:
  static BingoConditionChecker* instance;

  static constexpr int kPatternCount = 14;
  static constexpr int kBlackout = 13;
  struct Pattern {
    const char* name;
    std::vector<int> cells;
    bool throughCentre;
  };
  static const std::array<Pattern, kPatternCount>& Patterns();
  // How many patterns the cells given as bits (cell i is bit i) complete: the count a board's
  // readers show (its bingo-ready look), kept beside the check that pays for them.
  static int CompletePatterns(std::uint32_t daubedCells);

  // 14 flags in pattern order; with applyResultToBoard the complete patterns are animated too.
  std::vector<bool> CheckBoardForBingoCondition(const std::vector<Handle<SceneObject>>& daubedButtons,
                                                bool applyResultToBoard);
  void ApplyFinalResultToBoard(std::vector<Handle<SceneObject>> correctButtons,
                               bool checkIncludesCenteralButton);
  Routine ApplyFinalResultToBoardCo(std::vector<Handle<SceneObject>> correctButtons,
                                    bool checkIncludesCenteralButton);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
