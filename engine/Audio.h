// Audio sources over a swappable audio device. The desktop client plugs in a real device;
// tests and headless runs use the recording device, so a test can assert "sound 13 at 1.0".
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace daub {

// A clip is named by id, e.g. "sfx/13", "taunt/5", "voice/male/6", "music/1".
using AudioClip = std::string;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip; returns a voice id (0 when nothing plays).
  virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void SetMuted(int voice, bool muted) = 0;
  virtual bool IsPlaying(int voice) const = 0;
};

// Keeps the newest calls only (kKept by default), so that a long headless session stays small.
class RecordingAudioDevice : public AudioDevice {
 public:
  static constexpr std::size_t kKept = 1024;
  struct Record {
    std::string op;  // "play", "stop", "volume", "mute"
    AudioClip clip;
    int voice = 0;
    float volume = 0;
    bool loop = false;
    bool muted = false;
  };
  explicit RecordingAudioDevice(std::size_t kept = kKept) : kept_(kept) {}
  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetMuted(int voice, bool muted) override;
  bool IsPlaying(int voice) const override;
  const std::deque<Record>& Records() const { return records_; }
  std::vector<Record> Plays() const;
  void Clear() { records_.clear(); }

 private:
  struct Voice {
    int id;
    AudioClip clip;
    bool loop;
  };
  void Keep(Record record);

  std::size_t kept_;
  std::deque<Record> records_;
  std::vector<Voice> live_;  // loops only: a one-shot ends at once
  int nextVoice_ = 1;
};

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;

  void Play();
  void Stop();
  // Plays `clip` once at `volumeScale` x volume, overlapping whatever plays.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
  void SetVolume(float v);
  void SetMute(bool m);
  bool Mute() const { return mute_; }
  bool IsPlaying() const;

  void OnDestroy() override;

 private:
  int voice_ = 0;
  bool mute_ = false;
};

}  // namespace daub
