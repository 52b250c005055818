// A layer over a canvas that keeps its controls clear of a notch and rounded corners: it covers
// the screen's safe area only, and when that is short of the room its layout needs, it shows the
// layout smaller rather than letting controls run off the edge. Background art stays outside it.
#pragma once

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class CanvasScaler;
class SceneObject;

// The screen in canvas units: the whole canvas, and the insets a notch and rounded corners take.
struct SafeRoom {
  Vec2 canvas;
  float top = 0, bottom = 0, left = 0, right = 0;
  Vec2 usable;  // the canvas less the insets, never below one unit

  static SafeRoom Of(const Screen& screen, const CanvasScaler* scaler);
  // Whether a layout made for `applied` needs doing again for `now`.
  static bool Changed(const Screen& applied, const Screen& now);
};

class SafeAreaLayer : public Component {
 public:
  // A stretched child of `parent` (a canvas, or a layer stretched over one) holding this layer.
  static SafeAreaLayer& Create(Engine& engine, SceneObject& parent, Vec2 layoutSize = {1080, 1920});

  Handle<CanvasScaler> scaler;  // when unset, the nearest canvas scaler above the layer
  Vec2 layoutSize{1080, 1920};  // the least room, in canvas units, the layer's content needs

  void OnEnable() override;
  void Update() override;
  void Apply();

 private:
  Screen applied_;
};

}  // namespace daub
