#include "web/game/PageVibration.h"

#include <emscripten.h>

namespace daub {
namespace {

// clang-format off
EM_JS(int, PageCanVibrate, (), { return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function'; });
// A browser may refuse (no touch yet, a frame without permission): nothing to do about it then.
EM_JS(void, PageVibrate, (int milliseconds), {
  if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
});
// clang-format on

}  // namespace

void PageVibration::Vibrate(int milliseconds) { PageVibrate(milliseconds); }

bool PageVibration::CanVibrate() const { return PageCanVibrate() != 0; }

}  // namespace daub
