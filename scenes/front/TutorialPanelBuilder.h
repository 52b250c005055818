// The tutorial panel, shared by the menu and the game's settings panel. It is built hidden: a
// tutorial starts (and plays its click) only when someone shows it. The menu's, which a first
// player meets before any match, can also go back a page and be skipped.
#pragma once

namespace daub {

class Engine;
class SceneObject;
class TutorialController;

TutorialController& BuildTutorialPanel(Engine& engine, SceneObject& parent, bool withBackAndSkip = false);

}  // namespace daub
