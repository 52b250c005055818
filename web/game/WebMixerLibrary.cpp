// The browser build links SDL2_mixer into the page itself: there is nothing to load at run time.
#include "sdl/audio/MixerLibrary.h"

namespace daub {

const MixerLibrary* MixerLibrary::Get(std::string* /*error*/) {
  static const MixerLibrary library{
      Mix_OpenAudio,  Mix_CloseAudio,  Mix_QuerySpec,        Mix_AllocateChannels, Mix_QuickLoad_RAW,
      Mix_LoadWAV_RW, Mix_FreeChunk,   Mix_PlayChannelTimed, Mix_HaltChannel,      Mix_Playing,
      Mix_GetChunk,   Mix_Volume,      Mix_LoadMUS,          Mix_FreeMusic,        Mix_PlayMusic,
      Mix_HaltMusic,  Mix_VolumeMusic, Mix_PlayingMusic,
  };
  return &library;
}

}  // namespace daub
