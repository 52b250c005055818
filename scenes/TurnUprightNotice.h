// Asks for the phone upright while the screen is wider than tall: every screen is laid out for a
// portrait phone, and on its side the board's cells are too small for a finger. The notice stands
// in the empty room beside the layout and takes no taps: the game plays on as it was.
#pragma once

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Handle.h"

namespace daub {

class Engine;
class SceneObject;
struct Screen;

class TurnUprightNotice : public Component {
 public:
  static constexpr int kSortOrder = 100;
  Handle<SceneObject> notice;

  static bool Sideways(const Screen& screen);
  // The notice over everything else of `canvas` (built last, so drawn last), hidden until needed.
  static TurnUprightNotice& Build(Engine& engine, SceneObject& canvas);

  void Start() override;

 private:
  void Show();
  Connection screenChanged_;
};

}  // namespace daub
