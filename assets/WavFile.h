// Writes a SoundBuffer as a 16-bit PCM WAV file.
#pragma once

#include <filesystem>

#include "assets/SoundBuffer.h"

namespace daub {

class WavFile {
 public:
  static bool Write(const std::filesystem::path& file, const SoundBuffer& sound);
};

}  // namespace daub
