#include "sdl/audio/AlsaMessages.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace daub {
namespace {

#ifndef __EMSCRIPTEN__
// ALSA's snd_lib_error_handler_t and snd_lib_error_set_handler, declared here so that the build
// needs no ALSA headers: the library is SDL's to load, at run time.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void Quiet(const char* /*file*/, int /*line*/, const char* /*function*/, int /*err*/, const char* /*fmt*/,
           ...) {}
#endif

}  // namespace

void SilenceAlsaMessages() {
#ifndef __EMSCRIPTEN__
  static const bool done = [] {
    // Never closed: SDL loads and unloads the same library as the sound opens and closes, and
    // the handler must outlive each of those.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return false;
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set != nullptr && set(&Quiet) == 0;
  }();
  static_cast<void>(done);
#endif
}

}  // namespace daub
