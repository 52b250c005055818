#include "scenes/CanvasFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Ui.h"

namespace daub {

float CanvasFit::MatchFor(const Screen& screen) {
  const float aspect = static_cast<float>(screen.height) / static_cast<float>(std::max(1, screen.width));
  return aspect < 1920.0f / 1080.0f - 1e-3f ? 1.0f : 0.0f;
}

void CanvasFit::Apply(CanvasScaler& scaler, const Screen& screen) {
  scaler.referenceResolution = {1080, 1920};
  scaler.matchWidthOrHeight = MatchFor(screen);
}

}  // namespace daub
