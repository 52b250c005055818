#include "headless/NullAudioDevice.h"

#include <algorithm>

namespace daub {

int NullAudioDevice::Play(const AudioClip&, float, bool loop) {
  const int id = nextVoice_++;
  if (loop) loops_.push_back(id);
  return id;
}

void NullAudioDevice::Stop(int voice) { std::erase(loops_, voice); }

bool NullAudioDevice::IsPlaying(int voice) const {
  return std::find(loops_.begin(), loops_.end(), voice) != loops_.end();
}

}  // namespace daub
