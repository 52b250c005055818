#include "scenes/game/GameScene.h"

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/MatchPartsInternal.h"
#include "scenes/game/MatchScreenFit.h"

namespace daub {
namespace {

// A full-screen layer under `parent`: stretched anchors, no size of its own.
SceneObject& Layer(Engine& engine, const char* name, SceneObject& parent) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.rect.anchorMin = {0, 0};
  o.rect.anchorMax = {1, 1};
  o.rect.sizeDelta = {0, 0};
  return o;
}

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
        bar->rect.anchoredPosition.y + bar->rect.sizeDelta.y * 0.5f +
        (caption != nullptr ? caption->rect.anchoredPosition.y + caption->rect.sizeDelta.y : 0);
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
  refs.camera->rect.anchoredPosition = {0, 0, -10};

  refs.canvas = &engine.CreateObject("Canvas");
  refs.canvas->AddComponent<Canvas>();
  auto& scaler = refs.canvas->AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = 0;  // the width always fits; taller screens get more room

  refs.canvasHolder = &Layer(engine, "CanvasHolder", *refs.canvas);
  refs.background = &Layer(engine, "Background", *refs.canvasHolder);
  // Every control lives inside the safe area; the background runs under a notch.
  SceneObject& safeArea = Layer(engine, "SafeArea", *refs.canvasHolder);
  refs.topUi = &Layer(engine, "TopUI", safeArea);
  refs.boardArea = &Layer(engine, "BoardArea", safeArea);
  refs.bottomUi = &engine.CreateObject("BottomUI", &safeArea);
  refs.bottomUi->rect.anchorMin = {0.5f, 0.5f};
  refs.bottomUi->rect.anchorMax = {0.5f, 0.5f};
  refs.bottomUi->rect.sizeDelta = {1080, 300};
  refs.hud = &Layer(engine, "HUD", safeArea);
  refs.hud->SetTag("HUD");
  refs.panels = &Layer(engine, "Panels", safeArea);
  refs.overlay = &Layer(engine, "Overlay", *refs.canvas);

  BuildMatchParts(refs);
  BuildBoosterParts(refs);
  BuildEffectParts(refs);
  FitToScreen(refs, safeArea);
}

// Holds nothing of the match: a plain dark screen while the platform takes over.
void BuildDummyScene(Engine& engine) {
  SceneObject& dummy = engine.CreateObject("Dummy");
  dummy.AddComponent<Canvas>();
  auto& background = Layer(engine, "Background", dummy).AddComponent<Image>();
  background.color = {0.08f, 0.07f, 0.16f, 1};
  background.raycastTarget = false;
}

}  // namespace daub
