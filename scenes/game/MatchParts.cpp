#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "game/view/MatchReadModelWriter.h"
#include "scenes/game/MatchPartsInternal.h"

namespace daub {

void BuildMatchParts(GameSceneRefs& refs) {
  MatchManagers managers;
  managers.gameManager = &refs.managers->AddComponent<GameManager>();
  managers.generator = &refs.managers->AddComponent<BingoNumberGenerator>();
  managers.score = &refs.managers->AddComponent<ScoreManager>();
  managers.ui = &refs.managers->AddComponent<UIController>();
  refs.ui = managers.ui;
  refs.managers->AddComponent<BingoConditionChecker>();
  refs.managers->AddComponent<MatchReadModelWriter>();

  GameManager& gm = *managers.gameManager;
  gm.eventSystem = refs.eventSystem;
  gm.BottomUI = refs.bottomUi;
  gm.canvasReference = refs.canvas->GetComponent<CanvasScaler>();
  refs.bottomUi->EditRect()->anchoredPosition = {0, layout::kBottomBarY, 0};

  BuildTopBar(refs, managers);
  BuildBoards(refs, managers);
  BuildBottomBar(refs, managers);
  BuildNumbersGrid(refs, managers);
  BuildIntroPanel(refs, managers);
  BuildCountdownPanel(refs, managers);
  BuildGameoverPanel(refs, managers);
}

}  // namespace daub
