#include "engine/Audio.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"

namespace daub {

int RecordingAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  const int id = nextVoice_++;
  Keep({"play", clip, id, volume, loop, false});
  // One-shots end at once in the recording; loops play until stopped.
  if (loop) live_.push_back({id, clip, loop});
  return id;
}

void RecordingAudioDevice::Stop(int voice) {
  Keep({"stop", {}, voice, 0, false, false});
  std::erase_if(live_, [voice](const Voice& v) { return v.id == voice; });
}

void RecordingAudioDevice::SetVolume(int voice, float volume) {
  Keep({"volume", {}, voice, volume, false, false});
}

void RecordingAudioDevice::SetMuted(int voice, bool muted) { Keep({"mute", {}, voice, 0, false, muted}); }

void RecordingAudioDevice::Keep(Record record) {
  if (kept_ == 0) return;
  if (records_.size() == kept_) records_.pop_front();
  records_.push_back(std::move(record));
}

bool RecordingAudioDevice::IsPlaying(int voice) const {
  return std::any_of(live_.begin(), live_.end(), [voice](const Voice& v) { return v.id == voice; });
}

std::vector<RecordingAudioDevice::Record> RecordingAudioDevice::Plays() const {
  std::vector<Record> out;
  std::copy_if(records_.begin(), records_.end(), std::back_inserter(out),
               [](const Record& r) { return r.op == "play"; });
  return out;
}

void AudioSource::Play() {
  AudioDevice& device = GetEngine().Audio();
  if (voice_ != 0) device.Stop(voice_);
  voice_ = device.Play(clip, volume, loop);
  if (mute_ && voice_ != 0) device.SetMuted(voice_, true);
}

void AudioSource::Stop() {
  if (voice_ == 0) return;
  GetEngine().Audio().Stop(voice_);
  voice_ = 0;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  if (mute_) return;
  GetEngine().Audio().Play(oneShot, volume * volumeScale, false);
}

void AudioSource::SetVolume(float v) {
  volume = v;
  if (voice_ != 0) GetEngine().Audio().SetVolume(voice_, v);
}

void AudioSource::SetMute(bool m) {
  mute_ = m;
  if (voice_ != 0) GetEngine().Audio().SetMuted(voice_, m);
}

bool AudioSource::IsPlaying() const { return voice_ != 0 && GetEngine().Audio().IsPlaying(voice_); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace daub
