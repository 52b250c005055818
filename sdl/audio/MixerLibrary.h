// SDL2_mixer, loaded when the sound device opens instead of when the program starts: it brings
// some thirty codec libraries with it, and linking those at launch costs every start several
// milliseconds before the first frame. The desktop opens the device once that frame is shown.
#pragma once

#include <string>

#include <SDL2/SDL_mixer.h>

namespace daub {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
  decltype(&Mix_LoadWAV_RW) LoadWavRw = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_GetChunk) GetChunk = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_LoadMUS) LoadMus = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;

  // The library, loaded on the first call and kept; null, with `error` saying why, when it is
  // not installed or lacks a function.
  static const MixerLibrary* Get(std::string* error = nullptr);
};

}  // namespace daub
