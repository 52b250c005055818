// The settings panel of the menu and of the game. It is built active so that it wakes with its
// scene and loads the haptic flag; the menu or the HUD hides it when they wake.
#pragma once

namespace daub {

class Engine;
class SceneObject;
class SettingsPanelController;

struct SettingsPanelOptions {
  bool withEndGameButton = false;  // only where a match runs
  SceneObject* tutorialPanel = nullptr;
};

SettingsPanelController& BuildSettingsPanel(Engine& engine, SceneObject& parent,
                                            const SettingsPanelOptions& options);

}  // namespace daub
