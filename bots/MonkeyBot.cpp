#include "bots/MonkeyBot.h"

#include "bots/BotView.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {

void MonkeyBot::Think(BotView& view) {
  if (!view.InGame()) return;
  const float dt = view.GetEngine().GetTime().unscaledDeltaTime;
  if (random_.NextFloat() >= kTapsPerSecond * dt) return;
  const Vec2 screen = view.ScreenSize();
  if (random_.NextFloat() < kOnButtonChance) {
    const std::vector<SceneObject*> buttons = view.VisibleButtons();
    if (!buttons.empty()) {
      const SceneObject& target =
          *buttons[static_cast<std::size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
      // Somewhere on it, not only its centre.
      const Rect r = UiLayout::ScreenRect(target, screen.x, screen.y);
      view.TapAt({r.x + random_.NextFloat() * r.width, r.y + random_.NextFloat() * r.height});
      return;
    }
  }
  view.TapAt({random_.NextFloat() * screen.x, random_.NextFloat() * screen.y});
}

}  // namespace daub
