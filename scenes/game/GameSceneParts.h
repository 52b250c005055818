// The game scene is built in parts, one per area of the game; each part builds its objects under
// the shared layers below and wires its own components. Draw order is the order of the layers.
#pragma once

namespace daub {

class Engine;
class SceneObject;
class UIController;

struct GameSceneRefs {
  Engine* engine = nullptr;
  SceneObject* managers = nullptr;      // root object carrying the scene's manager components
  SceneObject* eventSystem = nullptr;   // root object standing for the UI input dispatcher
  SceneObject* camera = nullptr;        // root object with the camera (shaken by CamShake)
  SceneObject* canvas = nullptr;        // Canvas + CanvasScaler (reference 1080x1920, match width)
  SceneObject* canvasHolder = nullptr;  // full-screen child of the canvas that shakes with the camera
  SceneObject* background = nullptr;    // theme backgrounds (first drawn)
  SceneObject* topUi = nullptr;         // anchored to the top: ball row, clock, score, booster bar
  SceneObject* boardArea = nullptr;     // the boards, centred
  SceneObject* bottomUi = nullptr;      // "BottomUI": bingo button, booster slots, board selection
  SceneObject* hud = nullptr;           // tagged "HUD": floating texts land here
  SceneObject* panels = nullptr;        // booster panels, intro, countdown, game over
  SceneObject* overlay = nullptr;       // the settings panel, above everything
  UIController* ui = nullptr;           // the HUD's controller, handed the settings panel once built
};

// Match, balls, boards, score and game over.
void BuildMatchParts(GameSceneRefs& refs);
// Booster bar, slots and booster panels.
void BuildBoosterParts(GameSceneRefs& refs);
// Sound, voice, themes, floating texts, particles, camera shake, ads and the settings panel.
void BuildEffectParts(GameSceneRefs& refs);

}  // namespace daub
