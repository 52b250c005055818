#include "scenes/game/GameScene.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scenes/TurnUprightNotice.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/MatchPartsInternal.h"
#include "scenes/game/MatchScreenFit.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

SceneObject* Named(SceneObject& under, const std::string& name) { return under.FindDescendant(name); }

void FitToScreen(GameSceneRefs& refs, SceneObject& safeArea) {
  auto& fit = refs.managers->AddComponent<MatchScreenFit>();
  fit.scaler = refs.canvas->GetComponent<CanvasScaler>();
  fit.holder = refs.canvasHolder;
  fit.background = Named(*refs.background, "MainBackground");
  fit.safeArea = &safeArea;
  fit.boardArea = refs.boardArea;
  fit.bottomUi = refs.bottomUi;
  fit.hud = refs.hud;
  fit.boardHeaderY = layout::kBoardHeight * 0.5f - 12 - layout::kBoardHeaderHeight * 0.5f;
  std::vector<Handle<SceneObject>> slots;
  for (int i = 0; i < 3; ++i) slots.emplace_back(Named(*refs.bottomUi, "BoosterSlot_" + std::to_string(i)));
  fit.bottomRow = {slots, {Named(*refs.bottomUi, "BingoButton")}, {Named(*refs.bottomUi, "BoardSelection")}};
  fit.firstGroupBar = Named(*refs.bottomUi, "BoosterBar");
  if (SceneObject* bar = fit.firstGroupBar.Get()) {
    const SceneObject* caption = Named(*bar, "BoosterBarCaption");
    fit.firstGroupBarTop =
        bar->GetRect().anchoredPosition.y + bar->GetRect().sizeDelta.y * 0.5f +
        (caption != nullptr ? caption->GetRect().anchoredPosition.y + caption->GetRect().sizeDelta.y : 0);
  }
  fit.topBarHeight = layout::kTopBarHeight;
  fit.boardWidth = layout::kBoardWidth;
  fit.boardHeight = layout::kBoardHeight;
  fit.boardY = layout::kBoardY;
  fit.bottomBarHeight = layout::kBottomBarHeight;
}

}  // namespace

void BuildGameScene(Engine& engine) {
  GameSceneRefs refs;
  refs.engine = &engine;
  refs.managers = &engine.CreateObject("Managers");
  refs.eventSystem = &engine.CreateObject("EventSystem");
  refs.camera = &engine.CreateObject("Main Camera");
  refs.camera->EditRect()->anchoredPosition = {0, 0, -10};

  refs.canvas = &engine.CreateObject("Canvas");
  refs.canvas->AddComponent<Canvas>();
  auto& scaler = refs.canvas->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0;  // the width always fits; taller screens get more room

  refs.canvasHolder = &kit::Stretch(engine, "CanvasHolder", *refs.canvas);
  refs.background = &kit::Stretch(engine, "Background", *refs.canvasHolder);
  // Every control lives inside the safe area; the background runs under a notch.
  SceneObject& safeArea = kit::Stretch(engine, "SafeArea", *refs.canvasHolder);
  refs.topUi = &kit::Stretch(engine, "TopUI", safeArea);
  refs.boardArea = &kit::Stretch(engine, "BoardArea", safeArea);
  refs.bottomUi = &kit::Centered(engine, "BottomUI", safeArea, {0, 0}, {1080, 300});
  refs.hud = &kit::Stretch(engine, "HUD", safeArea);
  refs.hud->SetTag("HUD");
  refs.panels = &kit::Stretch(engine, "Panels", safeArea);
  refs.overlay = &kit::Stretch(engine, "Overlay", *refs.canvas);

  BuildMatchParts(refs);
  BuildBoosterParts(refs);
  BuildEffectParts(refs);
  FitToScreen(refs, safeArea);
  TurnUprightNotice::Build(engine, *refs.canvas);
}

// Holds nothing of the match: a plain dark screen while the platform takes over.
void BuildDummyScene(Engine& engine) {
  SceneObject& dummy = engine.CreateObject("Dummy");
  dummy.AddComponent<Canvas>();
  kit::AddImage(kit::Stretch(engine, "Background", dummy), "", {0.08f, 0.07f, 0.16f, 1}, false);
}

}  // namespace daub
