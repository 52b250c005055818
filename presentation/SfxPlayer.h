// Plays numbered sound effects and taunts for the rest of the game, once each, overlapping, at
// the stored "SoundVolume" read at every play (so the settings slider takes effect at once).
#pragma once

#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace daub {

class SfxPlayer : public Component {
 public:
  static SfxPlayer* instance;

  Handle<AudioSource> aso;
  std::vector<AudioClip> availableSfx;     // by sound number
  std::vector<AudioClip> availableTaunts;  // by taunt number

  void PlaySfx(int sfxID);
  void PlayTaunt(int tauntID);
  // Through the scene's player; silent in scenes that have none (tests, tools, early start-up).
  static void Play(int sfxID);
  static void Taunt(int tauntID);

  void Awake() override;
  void OnDestroy() override;

 private:
  // Plays `clips[id]` and records it as {kind: id, "volume": v}; false when there is no such clip.
  bool PlayFrom(const std::vector<AudioClip>& clips, int id, const char* kind);
};

}  // namespace daub
