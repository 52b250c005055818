#include "presentation/ThemeController.h"

namespace daub {

ThemeController* ThemeController::instance = nullptr;
int ThemeController::randomBackgroundID = 0;

// Minimal for now: the themes helper completes the draw, the pictures and the music.
void ThemeController::Awake() { instance = this; }

void ThemeController::OnDestroy() {
  if (instance == this) instance = nullptr;
}

std::string ThemeController::GetThemeName() const {
  if (randomBackgroundID < 0 || static_cast<std::size_t>(randomBackgroundID) >= availableThemeNames.size())
    return {};
  return availableThemeNames[static_cast<std::size_t>(randomBackgroundID)];
}

}  // namespace daub
