// Fits the match screen to the device once the match's own layout rules have run: the controls
// go inside the safe area (clear of a notch or rounded corners) on a canvas at least as roomy as
// the 1080 x 1600 layout needs, the bottom row spreads its controls over the width, the boards
// fill the room between the bars, and the background art covers the whole screen at its own
// aspect, cropped rather than stretched.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace daub {

class CanvasScaler;
class SceneObject;

class MatchScreenFit : public Component {
 public:
  // The least room, in canvas units, the match's layout needs inside the safe area.
  static constexpr float kLayoutWidth = 1080;
  static constexpr float kLayoutHeight = 1600;
  // Width over height of the background art.
  static constexpr float kBackgroundAspect = 9.0f / 16.0f;

  Handle<CanvasScaler> scaler;
  Handle<SceneObject> holder;      // everything that shakes: scaled down when the canvas is short
  Handle<SceneObject> background;  // the background art, covering the screen
  Handle<SceneObject> safeArea;    // the layer that holds every control
  Handle<SceneObject> boardArea;
  Handle<SceneObject> bottomUi;
  // Floating texts land on the HUD: a band along the boards' header, so they rise away from the
  // numbers in play rather than over them.
  Handle<SceneObject> hud;
  float boardHeaderY = 0;  // the header's centre above a board's centre, at scale 1
  // Left to right along the bottom row: groups of controls that stand close together (the
  // booster slots), spread with equal room between the groups. Hidden controls are skipped.
  std::vector<std::vector<Handle<SceneObject>>> bottomRow;
  // Drawn right over the first group and spanning it (the booster bar over its slots), so it
  // moves with the group; its top, caption included, stands this high over the row's centre.
  Handle<SceneObject> firstGroupBar;
  float firstGroupBarTop = 0;
  float topBarHeight = 0;  // canvas units the top group takes below the safe area's top
  float boardWidth = 0;    // one board at scale 1
  float boardHeight = 0;
  float boardY = 0;           // a board's y inside the board area
  float bottomBarHeight = 0;  // the tallest control of the bottom row at scale 1

  void Start() override;
  void Update() override;
  // Lays the screen out for the engine's current screen.
  void Apply();

 private:
  // The room inside the safe area, in the holder's units, once the holder is scaled.
  Vec2 FitHolder(const Screen& screen);
  void CoverWithBackground(Vec2 holderSize);
  float PlaceBottomBar(Vec2 room);
  void SpreadBottomRow(float width);
  void PlaceBoards(Vec2 room, float bottomBarTop);

  Screen applied_;
  float ruleBottomY_ = 0;
  bool started_ = false;
};

}  // namespace daub
