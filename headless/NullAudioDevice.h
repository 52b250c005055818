// An audio device that plays nothing and keeps nothing, for simulation: it answers like the
// recording device (loops play until stopped, one-shots end at once) without growing a record.
#pragma once

#include <vector>

#include "engine/Audio.h"

namespace daub {

class NullAudioDevice : public AudioDevice {
 public:
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int, float) override {}
  void SetMuted(int, bool) override {}
  bool IsPlaying(int voice) const override;

 private:
  std::vector<int> loops_;
  int nextVoice_ = 1;
};

}  // namespace daub
