#include "frontend/Vibration.h"

#include "engine/Engine.h"
#include "frontend/SettingsPanelController.h"

namespace daub {

// Records for now; the platform layer's vibration device takes over when it lands.
void Vibration::Vibrate(int milliseconds) {
  if (SettingsPanelController::isHapticFeedbackEnabled == 0) return;
  if (Engine* engine = Engine::CurrentOrNull()) engine->Events().Record({{"vibrate", milliseconds}});
}

}  // namespace daub
