#include <algorithm>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "scenes/game/MatchPartsInternal.h"

namespace daub {
namespace {

// Phones taller than 2:1 get canvas room the 16:9 layout leaves empty (the width always fits):
// the bottom bar comes down and the boards grow into the space between the bars. A 2:1 screen or
// an iPad keeps the layout the match's own rules give it.
void FitTallScreen(GameSceneRefs& refs) {
  const Screen& screen = refs.engine->GetScreen();
  if (screen.width <= 0 || screen.deviceModel.find("iPad") != std::string::npos) return;
  const float canvasHeight = 1080.0f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
  if (canvasHeight <= 2160.0f + 1.0f) return;
  const float extra = canvasHeight - 1920.0f;
  // Lowered through its anchor: its anchored position stays the one the match's rules set.
  const float drop = extra * 0.375f;
  const float bottomBarY = layout::kBottomBarY - drop;
  refs.bottomUi->rect.anchorMin.y = refs.bottomUi->rect.anchorMax.y = 0.5f - drop / canvasHeight;
  // Between the top bar's lower edge and the bottom bar's upper edge, with a margin.
  const float top = canvasHeight * 0.5f - layout::kTopBarHeight;
  const float bottom = bottomBarY + 75.0f;
  constexpr float kBoardHeight = 5 * layout::kCellPitch + 94;
  constexpr float kBoardWidth = 5 * layout::kCellPitch + 24;
  const float scale = std::min({1.3f, (top - bottom - 60.0f) / kBoardHeight, 1000.0f / kBoardWidth});
  if (scale <= 1.0f) return;
  refs.boardArea->rect.localScale = {scale, scale, 1};
  refs.boardArea->rect.anchoredPosition.y = (top + bottom) * 0.5f - layout::kBoardY * scale;
}

}  // namespace

void BuildMatchParts(GameSceneRefs& refs) {
  MatchManagers managers;
  managers.gameManager = &refs.managers->AddComponent<GameManager>();
  managers.generator = &refs.managers->AddComponent<BingoNumberGenerator>();
  managers.score = &refs.managers->AddComponent<ScoreManager>();
  managers.ui = &refs.managers->AddComponent<UIController>();
  refs.managers->AddComponent<BingoConditionChecker>();

  GameManager& gm = *managers.gameManager;
  gm.eventSystem = refs.eventSystem;
  gm.BottomUI = refs.bottomUi;
  gm.canvasReference = refs.canvas->GetComponent<CanvasScaler>();
  refs.bottomUi->rect.anchoredPosition = {0, layout::kBottomBarY, 0};

  BuildTopBar(refs, managers);
  BuildBoards(refs, managers);
  BuildBottomBar(refs, managers);
  BuildNumbersGrid(refs, managers);
  BuildIntroPanel(refs, managers);
  BuildCountdownPanel(refs, managers);
  BuildGameoverPanel(refs, managers);
  FitTallScreen(refs);
}

}  // namespace daub
