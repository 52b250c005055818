// Calls out each drawn number in the chosen voice set ("voiceID" 0 male, anything else female),
// while the audio object's sound flag is on.
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class VoiceController : public Component {
 public:
  static VoiceController* instance;

  std::vector<AudioClip> availableSfx;
  std::vector<AudioClip> availableFemaleVoice;  // clip n - 1 says the number n
  std::vector<AudioClip> availableMaleVoice;
  Handle<AudioSource> aso;

  // voiceID is the clip index: the called number minus 1.
  void PlayNumberVoice(int voiceID);
  void PlaySfx(int sfxID);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace daub
