// The desktop's sound: SDL2_mixer behind the engine's audio sources. Clips are the build's WAV
// files by id ("sfx/13" -> <assets>/sfx/13.wav; the browser's are Ogg Vorbis), loaded on first use (a clip
// asked for plays at once: loading one takes well under a millisecond). Looping "music/" clips stream as the
// one music track; other clips play on mixer channels. Mute keeps a voice running at volume 0, as a muted
// track should.
//
// The device opens when Open() is called (the desktop calls it once the first frame is on
// screen, so start-up stays quick; SDL2_mixer itself is loaded then, see MixerLibrary); a loop asked for
// before then starts when it opens. With no sound device at all (a server, CI) it stays silent, says so once,
// and the game carries on.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Audio.h"

struct Mix_Chunk;
namespace daub {
struct MixerLibrary;
}
typedef struct _Mix_Music Mix_Music;

namespace daub {

class MixerAudioDevice : public AudioDevice {
 public:
  // `clipExtension`: the clips' file type, ".wav" or one SDL2_mixer decodes (".ogg").
  explicit MixerAudioDevice(std::filesystem::path assetFolder, std::string clipExtension = ".wav");
  ~MixerAudioDevice() override;
  MixerAudioDevice(const MixerAudioDevice&) = delete;
  MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

  // Opens the sound device; false (and silent from then on) when there is none.
  bool Open();
  bool IsOpen() const { return isOpen_; }

  int Play(const AudioClip& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;
  void SetMuted(int voice, bool muted) override;
  bool IsPlaying(int voice) const override;

  // How many voice clips are held in memory (the caller's clips are evicted oldest first).
  std::size_t CachedClips() const { return chunks_.size(); }
  // The bytes of sound those clips hold, in the device's format.
  std::size_t ClipBytes() const;
  struct OutputFormat {
    int rate = 0;
    int channels = 0;
    int bytesPerSample = 0;
  };
  // What the open device plays (all zero while it is closed).
  OutputFormat Output() const;

 private:
  struct Voice {
    AudioClip clip;
    float volume = 1;
    bool loop = false;
    bool muted = false;
    int channel = -1;  // mixer channel; -1 for the music track or when not playing
    bool isMusic = false;
    bool isPending = false;  // a loop waiting for the device to open
    bool isEnded = false;    // a music loop another one replaced
  };

  bool Start(int id, Voice& v);
  Mix_Chunk* Chunk(const AudioClip& clip);
  bool StartMusic(Voice& v);
  void Apply(const Voice& v) const;
  void EvictVoiceClips(const AudioClip& keep);
  void Missing(const AudioClip& clip);
  int FreeChannel();
  void StopMusic();

  std::filesystem::path folder_;
  std::string extension_;
  const MixerLibrary* mix_ = nullptr;  // loaded when the device opens
  bool isOpen_ = false;
  bool hasFailed_ = false;
  int nextId_ = 1;
  std::map<int, Voice> voices_;    // loops and playing one-shots by voice id
  std::vector<int> channelOwner_;  // voice id on each channel, 0 when free
  std::map<AudioClip, Mix_Chunk*> chunks_;
  std::deque<AudioClip> voiceClipOrder_;  // caller clips, oldest first
  Mix_Music* music_ = nullptr;
  AudioClip musicClip_;
  int musicVoice_ = 0;
  std::set<std::string> reported_;  // kinds of missing clips already logged
};

}  // namespace daub
