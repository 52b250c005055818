#include "assets/WavFile.h"

#include <cstdint>
#include <fstream>

namespace daub {
namespace {

void U32(std::ostream& out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                     static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
  out.write(b, 4);
}

void U16(std::ostream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
  out.write(b, 2);
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, const SoundBuffer& sound) {
  const auto pcm = sound.ToPcm16();
  const auto channels = static_cast<std::uint16_t>(sound.Channels());
  const auto dataBytes = static_cast<std::uint32_t>(pcm.size() * 2);
  const auto temp = std::filesystem::path(file).concat(".tmp");
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write("RIFF", 4);
    U32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    U32(out, 16);
    U16(out, 1);  // PCM
    U16(out, channels);
    U32(out, SoundBuffer::kRate);
    U32(out, SoundBuffer::kRate * channels * 2u);
    U16(out, static_cast<std::uint16_t>(channels * 2));
    U16(out, 16);
    out.write("data", 4);
    U32(out, dataBytes);
    // Little-endian samples, byte by byte, whatever the machine.
    for (std::int16_t s : pcm) U16(out, static_cast<std::uint16_t>(s));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

}  // namespace daub
