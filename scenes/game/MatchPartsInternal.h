// The pieces of the match's scene data, each built by its own file; BuildMatchParts strings
// them together and hands each the managers it wires.
#pragma once

#include "scenes/game/GameSceneParts.h"

namespace daub {

class BingoNumberGenerator;
class GameManager;
class ScoreManager;
class UIController;

struct MatchManagers {
  GameManager* gameManager = nullptr;
  BingoNumberGenerator* generator = nullptr;
  ScoreManager* score = nullptr;
  UIController* ui = nullptr;
};

// The ball row, the clock, the score, the settings and grid buttons.
void BuildTopBar(GameSceneRefs& refs, MatchManagers& managers);
// The top ball template.
void SetUpTopBallPrefab(BingoNumberGenerator& generator);
// The two boards with their 25 cells each.
void BuildBoards(GameSceneRefs& refs, MatchManagers& managers);
// The bingo button and the board-selection group.
void BuildBottomBar(GameSceneRefs& refs, MatchManagers& managers);
// The grid of the 75 numbers.
void BuildNumbersGrid(GameSceneRefs& refs, MatchManagers& managers);
// The intro, the start countdown and the game-over panel.
void BuildIntroPanel(GameSceneRefs& refs, MatchManagers& managers);
void BuildCountdownPanel(GameSceneRefs& refs, MatchManagers& managers);
void BuildGameoverPanel(GameSceneRefs& refs, MatchManagers& managers);

// Layout of the match screen, in canvas units (the boosters' areas are left free for them).
namespace layout {
inline constexpr float kBallRowTop = 10;
inline constexpr float kBallRowHeight = 170;
// 190..300 from the top: the booster bar's strip (booster parts).
inline constexpr float kStatusRowTop = 310;
inline constexpr float kStatusRowHeight = 136;
inline constexpr float kTopBarHeight = kStatusRowTop + kStatusRowHeight;
inline constexpr float kBoardY = -35;
inline constexpr float kCellPitch = 136;
inline constexpr float kCellSize = 128;
inline constexpr float kBoardHeaderHeight = 70;
inline constexpr float kBoardWidth = 5 * kCellPitch + 24;
inline constexpr float kBoardHeight = 5 * kCellPitch + kBoardHeaderHeight + 24;
inline constexpr float kBottomBarY = -650;  // the 2:1 and iPad rules move it to -600
inline constexpr float kBottomBarHeight = 150;
// The drawn size of the bars' icon buttons (42.7 CSS px on a 360-CSS-px-wide phone); a touch on
// them reaches kit::kTouchSize, 48 CSS px and more.
inline constexpr float kTapTarget = 128;
}  // namespace layout

}  // namespace daub
