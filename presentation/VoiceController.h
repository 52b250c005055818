// Calls out each drawn number in the chosen voice set.
#pragma once

#include "engine/Component.h"

namespace daub {

class VoiceController : public Component {
 public:
  static VoiceController* instance;

  // voiceID is the clip index: the called number minus 1.
  void PlayNumberVoice(int voiceID);
  void PlaySfx(int sfxID);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
