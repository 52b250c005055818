#include "web/game/ScreenWakeLock.h"

#include <emscripten.h>

#include "engine/Engine.h"

namespace daub {
namespace {

// clang-format off
EM_JS(void, PageKeepAwake, (int on), { Module['daubPage'].keepAwake(!!on); });
// clang-format on

}  // namespace

void ScreenWakeLock::Follow(const Engine& engine) {
  const bool wanted = engine.ActiveSceneName() == "Game";
  if (wanted == isWanted_) return;
  isWanted_ = wanted;
  PageKeepAwake(wanted ? 1 : 0);
}

}  // namespace daub
