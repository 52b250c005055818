#include "sdl/audio/MixerLibrary.h"

#include <dlfcn.h>

namespace daub {
namespace {

struct Loaded {
  MixerLibrary library;
  bool ok = false;
  std::string error;
};

template <class F>
void Bind(void* handle, const char* name, F& f, std::string& error) {
  f = reinterpret_cast<F>(dlsym(handle, name));
  if (f == nullptr && error.empty()) error = std::string("SDL2_mixer has no ") + name;
}

Loaded Load() {
  Loaded l;
  // Never closed: the mixer's threads and callbacks live as long as the process.
  void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (h == nullptr) {
    const char* why = dlerror();
    l.error = why != nullptr ? why : "cannot load SDL2_mixer";
    return l;
  }
  MixerLibrary& m = l.library;
  std::string& e = l.error;
  Bind(h, "Mix_OpenAudio", m.OpenAudio, e);
  Bind(h, "Mix_CloseAudio", m.CloseAudio, e);
  Bind(h, "Mix_QuerySpec", m.QuerySpec, e);
  Bind(h, "Mix_AllocateChannels", m.AllocateChannels, e);
  Bind(h, "Mix_QuickLoad_RAW", m.QuickLoadRaw, e);
  Bind(h, "Mix_LoadWAV_RW", m.LoadWavRw, e);
  Bind(h, "Mix_FreeChunk", m.FreeChunk, e);
  Bind(h, "Mix_PlayChannelTimed", m.PlayChannelTimed, e);
  Bind(h, "Mix_HaltChannel", m.HaltChannel, e);
  Bind(h, "Mix_Playing", m.Playing, e);
  Bind(h, "Mix_GetChunk", m.GetChunk, e);
  Bind(h, "Mix_Volume", m.Volume, e);
  Bind(h, "Mix_LoadMUS", m.LoadMus, e);
  Bind(h, "Mix_FreeMusic", m.FreeMusic, e);
  Bind(h, "Mix_PlayMusic", m.PlayMusic, e);
  Bind(h, "Mix_HaltMusic", m.HaltMusic, e);
  Bind(h, "Mix_VolumeMusic", m.VolumeMusic, e);
  Bind(h, "Mix_PlayingMusic", m.PlayingMusic, e);
  l.ok = e.empty();
  return l;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get(std::string* error) {
  static const Loaded loaded = Load();
  if (!loaded.ok && error != nullptr) *error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace daub
