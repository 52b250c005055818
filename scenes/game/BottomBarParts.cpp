#include "engine/Engine.h"
#include "game/balls/BoardSelectionButton.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/match/GameManager.h"
#include "scenes/game/BoardTabBadge.h"
#include "scenes/game/ButtonStateTint.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

constexpr float kTab = layout::kTapTarget;
constexpr float kTabGap = 20;  // the touch areas meet in the gap: a pitch over 144, a finger

void BuildBingoButton(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  SceneObject& o = Centered(engine, "BingoButton", *refs.bottomUi, {24, 0}, {240, layout::kBottomBarHeight});
  AddImage(o, "bingo/plain");
  Handle<GameManager> gm(managers.gameManager);
  Button& button = AddButton(o, [gm] {
    if (gm) gm->ClickOnBingoButton();
  });
  Label(engine, "Text", o, "BINGO!", 50, kWhite, true);
  managers.ui->checkBingoButton = &button;
  managers.ui->availableCheckBingoButtonSprites = {"bingo/plain", "bingo/lit"};
  managers.ui->bingoButtonFoundPatternSprite = "board/pattern";
}

// A badge on the tab's top corner, for news from the board out of view.
void AddBadge(Engine& engine, SceneObject& tab, int id, GameManager& gm) {
  auto& badge = tab.AddComponent<BoardTabBadge>();
  badge.boardID = id;
  if (static_cast<std::size_t>(id) < gm.availableBingoBoards.size() && gm.availableBingoBoards[id])
    badge.board = gm.availableBingoBoards[id]->GetComponent<BingoBoardController>();
  // On its lower edge, clear of the caption above and of the screen edge beside the tabs.
  SceneObject& o = Place(engine, "Badge", tab, {0.5f, 0}, {0.5f, 0.5f}, {0, 6}, {96, 48});
  badge.badgeImage = &AddBox(o, "ui/rounded", kPink);
  badge.badgeText = &Label(engine, "Text", o, "", 34, kWhite, true);
  badge.badge = &o;
  o.SetActive(false);
}

void BuildSelectionButton(Engine& engine, SceneObject& group, int id, const Handle<GameManager>& gm) {
  SceneObject& o = Centered(engine, "SelectBoardButton_" + std::to_string(id), group,
                            {(static_cast<float>(id) - 0.5f) * (kTab + kTabGap), 0}, {kTab, kTab});
  o.SetTag("SelectBoardButton");
  AddImage(o, "ui/button", kMatchPanel);
  auto& tint = o.AddComponent<ButtonStateTint>();
  tint.interactableColor = kMatchPanel;
  tint.chosenColor = kPink;
  o.AddComponent<BoardSelectionButton>().buttonID = id;
  AddButton(o, [gm, id] {
    if (gm) gm->SwitchBoard(id);
  });
  SetTouchSize(o, {kTab + kTabGap, kTouchSize});
  Label(engine, "Text", o, std::to_string(id + 1), 56, kWhite, true);
  if (GameManager* manager = gm.Get()) AddBadge(engine, o, id, *manager);
}

// Board selection on the right of the bottom row, beside the bingo button and the booster slots.
void BuildBoardSelection(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  constexpr float kWidth = 2 * kTab + kTabGap;
  SceneObject& group = Centered(engine, "BoardSelection", *refs.bottomUi, {330, 0}, {kWidth, kTab});
  AddText(Place(engine, "Caption", group, {0.5f, 1}, {0.5f, 0}, {0, 4}, {kWidth, 34}), "BOARD", 26, kWhite,
          true);
  Handle<GameManager> gm(managers.gameManager);
  for (int id = 0; id < 2; ++id) BuildSelectionButton(engine, group, id, gm);
  managers.gameManager->availableBoardSelectionButtons.emplace_back(&group);
}

}  // namespace

void BuildBottomBar(GameSceneRefs& refs, MatchManagers& managers) {
  BuildBingoButton(refs, managers);
  BuildBoardSelection(refs, managers);
}

}  // namespace daub
