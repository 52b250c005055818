#include "engine/Animator.h"
#include "engine/Engine.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/TopBallController.h"
#include "game/balls/UIController.h"
#include "game/match/GameManager.h"
#include "game/scoring/ScoreManager.h"
#include "presentation/UITextEffect.h"
#include "scenes/game/MatchPartsInternal.h"
#include "scenes/game/ScoreChangeBadge.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

constexpr float kRowWidth = 900;
constexpr float kBallSize = 130;
// Left edges of the five slots; slot 0 leaves room for the enlarged newest ball.
constexpr float kSlotX[TopBallController::kSlotCount] = {15, 215, 385, 555, 725};

// Slots and the holder share one frame (anchored at the row's left middle), so a ball's
// anchored x means the same in both while it moves.
SceneObject& SlotFrame(Engine& engine, const std::string& name, SceneObject& row, float x) {
  return Place(engine, name, row, {0, 0.5f}, {0, 0.5f}, {x, 0}, {kBallSize + 20, kBallSize});
}

void BuildBallRow(GameSceneRefs& refs, BingoNumberGenerator& generator) {
  Engine& engine = *refs.engine;
  SceneObject& row = Place(engine, "BallRow", *refs.topUi, {0.5f, 1}, {0.5f, 1}, {0, -layout::kBallRowTop},
                           {kRowWidth, layout::kBallRowHeight});
  for (int i = 0; i < TopBallController::kSlotCount; ++i) {
    SceneObject& slot = SlotFrame(engine, "BallSlot_" + std::to_string(i), row, kSlotX[i]);
    generator.availableTopBallPositions.emplace_back(&slot);
  }
  generator.temporaryTopBallHolder = &SlotFrame(engine, "BallHolder", row, 0);
  // Drawn from the back: balls on their way along, then the oldest slot, and the newest ball,
  // which must be read for a perfect daub, last and on top of everything.
  generator.temporaryTopBallHolder->SetSiblingIndex(0);
  for (int i = 0; i < TopBallController::kSlotCount; ++i)
    generator.availableTopBallPositions[static_cast<std::size_t>(i)]->SetSiblingIndex(1);
}

SceneObject& IconButton(Engine& engine, const std::string& name, SceneObject& row, float x,
                        const char* sprite, std::function<void()> onClick) {
  SceneObject& o = Centered(engine, name, row, {x, 0}, {layout::kTapTarget, layout::kTapTarget});
  AddImage(o, sprite);
  AddButton(o, std::move(onClick));
  return o;
}

void BuildStatusRow(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  SceneObject& row = Place(engine, "StatusRow", *refs.topUi, {0.5f, 1}, {0.5f, 1},
                           {0, -layout::kStatusRowTop}, {kRowWidth, layout::kStatusRowHeight});
  // The clock, the score and their buttons are never covered by a floating text.
  row.SetTag(UITextEffect::kKeepClearTag);
  Handle<UIController> ui(managers.ui);
  // Each a full finger wide, with a finger's gap between them.
  constexpr float kFirst = -kRowWidth / 2 + layout::kTapTarget / 2;
  constexpr float kSecond = kFirst + layout::kTapTarget + 28;
  IconButton(engine, "SettingsButton", row, kFirst, "icon/settings", [ui] {
    if (ui) ui->OnClickSettingsButton();
  });
  IconButton(engine, "NumbersGridButton", row, kSecond, "icon/grid", [ui] {
    if (ui) ui->UpdateAllNumbersGridDisplayStatus();
  });

  SceneObject& clock = Centered(engine, "Clock", row, {-5, 0}, {230, 100});
  AddBox(clock, "ui/rounded", kMatchPanel);
  managers.gameManager->gameTimeUI = &Label(engine, "GameTime", clock, "02:00", 60, kGold, true);

  // The caption sits above the value, so a long score can never run into it.
  SceneObject& score = Centered(engine, "ScoreBox", row, {315, 0}, {270, 100});
  AddBox(score, "ui/rounded", kMatchPanel);
  Text& caption = AddText(Place(engine, "ScoreCaption", score, {0.5f, 1}, {0.5f, 1}, {0, -4}, {250, 30}),
                          "SCORE", 26, kLilac, true);
  Text& value =
      AddText(Place(engine, "Score", score, {0.5f, 0}, {0.5f, 0}, {0, 6}, {260, 60}), "0", 52, kWhite, true);
  auto& badge = score.AddComponent<ScoreChangeBadge>();
  badge.caption = &caption;
  badge.score = &value;
  badge.restingColor = kLilac;
  managers.score->scoreUI = &value;
}

}  // namespace

void BuildTopBar(GameSceneRefs& refs, MatchManagers& managers) {
  BuildBallRow(refs, *managers.generator);
  SetUpTopBallPrefab(*managers.generator);
  BuildStatusRow(refs, managers);
}

}  // namespace daub
