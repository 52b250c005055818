// Picks one of the visual themes when its scene wakes, shows the theme's backgrounds, mascot and
// name, and starts the theme's music on the persistent audio object.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

namespace daub {

class ThemeController : public Component {
 public:
  static ThemeController* instance;
  static int randomBackgroundID;  // the theme of the current scene

  // Each may be empty; missing ones are skipped.
  Handle<Image> mainBackground;
  Handle<Image> introBackground;
  Handle<Image> introMascot;
  Handle<Image> gameoverBackground;
  Handle<Image> gameoverMascot;
  Handle<Text> introThemeName;
  Handle<SceneObject> audioManager;  // found by its tag at wake; may be missing

  std::vector<std::string> availableThemeNames;
  std::vector<std::string> availableBackgrounds;
  // Its count is the number of themes.
  std::vector<std::string> availableIntroBackgrounds;
  std::vector<std::string> availableMascots;

  void UpdateTheme();
  std::string GetThemeName() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
