// Plays numbered sound effects and taunts for the rest of the game.
#pragma once

#include "engine/Component.h"

namespace daub {

class SfxPlayer : public Component {
 public:
  static SfxPlayer* instance;

  void PlaySfx(int sfxID);
  void PlayTaunt(int tauntID);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
