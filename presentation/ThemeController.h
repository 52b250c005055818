// Picks one of the visual themes per scene and starts its music.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace daub {

class ThemeController : public Component {
 public:
  static ThemeController* instance;
  static int randomBackgroundID;

  std::vector<std::string> availableThemeNames;

  std::string GetThemeName() const;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
