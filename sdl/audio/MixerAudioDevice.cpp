#include "sdl/audio/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "assets/AssetFolder.h"
#include "engine/Log.h"
#include "sdl/audio/AlsaMessages.h"
#include "sdl/audio/MixerLibrary.h"

namespace daub {
namespace {

constexpr int kChannels = 32;
// Caller clips kept in memory: a match calls each number once, so only the clips still sounding
// matter; a few spare cover a voice changed back and forth in the settings.
constexpr std::size_t kVoiceClipsKept = 3;

bool IsVoiceClip(const AudioClip& clip) { return clip.rfind("voice/", 0) == 0; }
bool IsMusicClip(const AudioClip& clip) { return clip.rfind("music/", 0) == 0; }

// A WAV file converted to the device's format, kept in a buffer of exactly its size. SDL_mixer's
// own loader keeps the conversion's worst-case buffer, several times the sound, for every clip.
Mix_Chunk* LoadClip(const MixerLibrary& mix, const std::filesystem::path& file) {
  // Compressed clips are decoded by the mixer itself; its buffer is the decoded sound.
  if (file.extension() != ".wav") return mix.LoadWavRw(SDL_RWFromFile(file.c_str(), "rb"), 1);
  SDL_AudioSpec wavFormat{};
  Uint8* wav = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(file.c_str(), &wavFormat, &wav, &length) == nullptr) return nullptr;
  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  mix.QuerySpec(&rate, &format, &channels);
  SDL_AudioCVT cvt{};
  const int built = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, format,
                                      static_cast<Uint8>(channels), rate);
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (built == 0) {  // already in the device's format
    samples = wav;
    size = length;
    wav = nullptr;
  } else if (built > 0) {
    const int frame = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    cvt.len = static_cast<int>(length) / frame * frame;
    cvt.buf = static_cast<Uint8*>(
        SDL_malloc(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
    if (cvt.buf != nullptr) {
      SDL_memcpy(cvt.buf, wav, static_cast<std::size_t>(cvt.len));
      if (SDL_ConvertAudio(&cvt) == 0 && cvt.len_cvt > 0) {
        samples = static_cast<Uint8*>(SDL_realloc(cvt.buf, static_cast<std::size_t>(cvt.len_cvt)));
        if (samples == nullptr) samples = cvt.buf;
        size = static_cast<Uint32>(cvt.len_cvt);
      } else {
        SDL_free(cvt.buf);
      }
    }
  }
  // SDL_LoadWAV's buffer comes from SDL_malloc too, so both free the same way.
  SDL_free(wav);
  Mix_Chunk* chunk = samples != nullptr ? mix.QuickLoadRaw(samples, size) : nullptr;
  if (chunk == nullptr) {
    SDL_free(samples);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the samples too
  return chunk;
}

int MixerVolume(float volume, bool muted) {
  if (muted) return 0;
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path assetFolder, std::string clipExtension)
    : folder_(std::move(assetFolder)), extension_(std::move(clipExtension)) {}

MixerAudioDevice::~MixerAudioDevice() {
  if (!isOpen_) return;
  mix_->HaltChannel(-1);
  StopMusic();
  for (auto& [clip, chunk] : chunks_) mix_->FreeChunk(chunk);
  mix_->CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::Open() {
  if (isOpen_) return true;
  if (hasFailed_) return false;
  std::string missing;
  mix_ = MixerLibrary::Get(&missing);
  if (mix_ == nullptr) {
    Log::Warning(fmt::format("No sound ({}): the game runs silently", missing));
    hasFailed_ = true;
    return false;
  }
  SilenceAlsaMessages();  // the notice below says why there is no sound, once
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mix_->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(fmt::format("No audio device ({}): the game runs silently", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    hasFailed_ = true;
    return false;
  }
  mix_->AllocateChannels(kChannels);
  channelOwner_.assign(kChannels, 0);
  isOpen_ = true;
  Log::Info(fmt::format("Audio: {} on {}", SDL_GetCurrentAudioDriver(), folder_.string()));
  // Loops asked for while closed start now; their one-shot companions are long gone.
  for (auto& [id, v] : voices_) {
    if (v.isPending) Start(id, v);
  }
  std::erase_if(voices_, [](const auto& kv) { return kv.second.isPending; });
  return true;
}

int MixerAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
  std::erase_if(voices_, [](const auto& kv) { return kv.second.isEnded; });
  const int id = nextId_++;
  Voice v{clip, volume, loop, false, -1, false, false, false};
  if (!isOpen_) {
    // Silent or not yet open: a loop is remembered (it "plays" until stopped), a one-shot is gone.
    if (!loop) return id;
    v.isPending = !hasFailed_;
    voices_.emplace(id, v);
    return id;
  }
  // A loop whose clip is missing still "plays", silently, so its source behaves the same.
  if (!Start(id, v) && !loop) return 0;
  voices_.emplace(id, v);
  return id;
}

bool MixerAudioDevice::Start(int id, Voice& v) {
  v.isPending = false;
  if (v.loop && IsMusicClip(v.clip)) {
    if (!StartMusic(v)) return false;
    musicVoice_ = id;
    return true;
  }
  Mix_Chunk* chunk = Chunk(v.clip);
  if (chunk == nullptr) return false;
  const int channel = FreeChannel();
  if (mix_->PlayChannelTimed(channel, chunk, v.loop ? -1 : 0, -1) < 0) return false;
  v.channel = channel;
  channelOwner_[static_cast<std::size_t>(channel)] = id;
  Apply(v);
  return true;
}

bool MixerAudioDevice::StartMusic(Voice& v) {
  // One music track at a time: a new loop replaces the old one.
  StopMusic();
  const auto file = AssetFolder::ClipFile(folder_, v.clip, extension_);
  music_ = file.empty() ? nullptr : mix_->LoadMus(file.c_str());
  if (music_ == nullptr) {
    Missing(v.clip);
    return false;
  }
  musicClip_ = v.clip;
  v.isMusic = true;
  mix_->VolumeMusic(MixerVolume(v.volume, v.muted));
  if (mix_->PlayMusic(music_, -1) != 0) {
    StopMusic();
    return false;
  }
  return true;
}

void MixerAudioDevice::StopMusic() {
  if (music_ == nullptr) return;
  mix_->HaltMusic();
  mix_->FreeMusic(music_);
  music_ = nullptr;
  musicClip_.clear();
  if (auto it = voices_.find(musicVoice_); it != voices_.end()) {
    it->second.isMusic = false;
    it->second.isEnded = true;
  }
  musicVoice_ = 0;
}

int MixerAudioDevice::FreeChannel() {
  for (int c = 0; c < kChannels; ++c) {
    if (mix_->Playing(c) == 0) {
      // The voice that had this channel has finished; forget it.
      if (const int owner = channelOwner_[static_cast<std::size_t>(c)]; owner != 0) {
        voices_.erase(owner);
        channelOwner_[static_cast<std::size_t>(c)] = 0;
      }
      return c;
    }
  }
  // Every channel busy: the oldest one-shot makes way (loops keep theirs).
  int oldest = -1;
  int oldestId = 0;
  for (int c = 0; c < kChannels; ++c) {
    const int owner = channelOwner_[static_cast<std::size_t>(c)];
    const auto it = voices_.find(owner);
    if (it != voices_.end() && it->second.loop) continue;
    if (oldest < 0 || owner < oldestId) {
      oldest = c;
      oldestId = owner;
    }
  }
  if (oldest < 0) oldest = 0;
  mix_->HaltChannel(oldest);
  voices_.erase(channelOwner_[static_cast<std::size_t>(oldest)]);
  channelOwner_[static_cast<std::size_t>(oldest)] = 0;
  return oldest;
}

Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) {
    if (IsVoiceClip(clip)) {
      // Most recently used goes to the back.
      std::erase(voiceClipOrder_, clip);
      voiceClipOrder_.push_back(clip);
    }
    return it->second;
  }
  const auto file = AssetFolder::ClipFile(folder_, clip, extension_);
  Mix_Chunk* chunk = file.empty() ? nullptr : LoadClip(*mix_, file);
  if (chunk == nullptr) {
    Missing(clip);
    return nullptr;
  }
  chunks_.emplace(clip, chunk);
  if (IsVoiceClip(clip)) {
    voiceClipOrder_.push_back(clip);
    EvictVoiceClips(clip);
  }
  return chunk;
}

MixerAudioDevice::OutputFormat MixerAudioDevice::Output() const {
  OutputFormat f;
  if (!isOpen_) return f;
  Uint16 format = 0;
  mix_->QuerySpec(&f.rate, &format, &f.channels);
  f.bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
  return f;
}

std::size_t MixerAudioDevice::ClipBytes() const {
  std::size_t bytes = 0;
  for (const auto& [clip, chunk] : chunks_) bytes += chunk->alen;
  return bytes;
}

void MixerAudioDevice::EvictVoiceClips(const AudioClip& keep) {
  // Oldest first, never one that is sounding, nor the one about to be played.
  for (auto it = voiceClipOrder_.begin();
       voiceClipOrder_.size() > kVoiceClipsKept && it != voiceClipOrder_.end();) {
    Mix_Chunk* chunk = chunks_[*it];
    bool sounding = *it == keep;
    for (int c = 0; c < kChannels; ++c)
      sounding = sounding || (mix_->Playing(c) != 0 && mix_->GetChunk(c) == chunk);
    if (sounding) {
      ++it;
      continue;
    }
    mix_->FreeChunk(chunk);
    chunks_.erase(*it);
    it = voiceClipOrder_.erase(it);
  }
}

void MixerAudioDevice::Missing(const AudioClip& clip) {
  // Once per kind: a build without espeak-ng has no voices at all, and one line says so.
  const std::string kind = clip.substr(0, clip.find('/', clip.rfind("voice/", 0) == 0 ? 6 : 0));
  if (!reported_.insert(kind).second) return;
  if (kind.rfind("voice", 0) == 0 || kind == "taunt") {
    Log::Warning(fmt::format("No {} clips in {}: the game runs without them", kind, folder_.string()));
  } else {
    Log::Warning(fmt::format("Cannot play '{}': {}", clip, SDL_GetError()));
  }
}

void MixerAudioDevice::Apply(const Voice& v) const {
  if (v.isMusic) {
    mix_->VolumeMusic(MixerVolume(v.volume, v.muted));
  } else if (v.channel >= 0) {
    mix_->Volume(v.channel, MixerVolume(v.volume, v.muted));
  }
}

void MixerAudioDevice::Stop(int voice) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (isOpen_) {
    if (it->second.isMusic && musicVoice_ == voice) StopMusic();
    if (const int c = it->second.channel; c >= 0 && channelOwner_[static_cast<std::size_t>(c)] == voice) {
      mix_->HaltChannel(c);
      channelOwner_[static_cast<std::size_t>(c)] = 0;
    }
  }
  voices_.erase(it);
}

void MixerAudioDevice::SetVolume(int voice, float volume) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = volume;
  if (isOpen_) Apply(it->second);
}

void MixerAudioDevice::SetMuted(int voice, bool muted) {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.muted = muted;
  if (isOpen_) Apply(it->second);
}

bool MixerAudioDevice::IsPlaying(int voice) const {
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const Voice& v = it->second;
  if (v.isEnded) return false;
  if (!isOpen_) return v.loop;  // silent: a loop plays until stopped, as on a real device
  if (v.isMusic) return musicVoice_ == voice && mix_->PlayingMusic() != 0;
  if (v.channel < 0) return v.loop;  // its clip was missing; it still "plays" silently
  return channelOwner_[static_cast<std::size_t>(v.channel)] == voice && mix_->Playing(v.channel) != 0;
}

}  // namespace daub
