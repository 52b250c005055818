/*
 * Builds the title screen in code: a canvas with a flat backdrop, a title and a start button. The
 * backdrop is created first, so the title and button that follow it under the canvas are drawn
 * over it. Positions count from the canvas's centre, the title above it and the button below.
 */
#include "scenes/init/InitScene.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"

namespace daub {
namespace {

// The anchors take the parent's two opposite corners and a zero sizeDelta adds nothing to that
// span, so the object covers its parent and follows its size.
SceneObject& Stretched(Engine& engine, const char* name, SceneObject& parent) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.rect.anchorMin = {0, 0};
  o.rect.anchorMax = {1, 1};
  o.rect.sizeDelta = {0, 0};
  return o;
}

}  // namespace

// A title screen until the start-up sequence is built: the title and one button.
void BuildInitScene(Engine& engine) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& scaler = canvas.AddComponent<CanvasScaler>();
  scaler.referenceResolution = {1080, 1920};
  // At 0 the scale follows the width alone: the canvas stays 1080 units wide, which leaves the
  // 900-wide title 90 on either side.
  scaler.matchWidthOrHeight = 0;

  SceneObject& background = Stretched(engine, "Background", canvas);
  auto& backgroundImage = background.AddComponent<Image>();
  backgroundImage.color = {0.16f, 0.11f, 0.35f, 1};
  backgroundImage.raycastTarget = false;

  SceneObject& title = engine.CreateObject("Title", &canvas);
  title.rect.sizeDelta = {900, 260};
  title.rect.anchoredPosition = {0, 200, 0};
  auto& titleText = title.AddComponent<Text>();
  titleText.text = "Daub";
  titleText.fontSize = 200;
  titleText.bold = true;
  titleText.color = {1, 0.86f, 0.25f, 1};

  SceneObject& start = engine.CreateObject("StartButton", &canvas);
  start.SetTag("StartButton");
  start.rect.sizeDelta = {520, 150};
  start.rect.anchoredPosition = {0, -200, 0};
  auto& startImage = start.AddComponent<Image>();
  startImage.sprite = "rounded";
  startImage.type = Image::Type::Sliced;
  startImage.color = {0.95f, 0.35f, 0.45f, 1};
  start.AddComponent<Button>().AddListener([] { Log::Info("<b>Start pressed</b>"); });

  SceneObject& label = Stretched(engine, "Label", start);
  auto& labelText = label.AddComponent<Text>();
  labelText.text = "Play";
  labelText.fontSize = 72;
  labelText.bold = true;
}

}  // namespace daub
