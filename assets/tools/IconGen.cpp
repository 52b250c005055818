// Build step: draws the page's app icons (web-app manifest, home screen) from the game's own
// art: a called ball on the night-sky backdrop of the menu, at each size asked for, as PNG. The
// ball sits well inside the middle 80 %, so a phone may cut the icon to any shape.
//
//   daub_icongen --out DIR SIZE...    writes DIR/icon-SIZE.png
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/ArtKit.h"
#include "assets/BallArt.h"
#include "assets/Paint.h"
#include "assets/PixelCanvas.h"

namespace {

constexpr float kUnits = 100;
constexpr int kBallNumber = 7;  // a blue B ball: the first column's colour

daub::ArtImage DrawIcon(int size) {
  daub::PixelCanvas c(size, size, kUnits);
  const daub::Box whole = c.Whole();
  auto everywhere = [](float, float) { return -1.0f; };
  // The menu's night: its panel's violet at the top into its plain backdrop's ink.
  c.Fill(whole, everywhere,
         daub::Paint::Vertical(0, daub::Rgba::Hex(0x33295C), kUnits, daub::Rgba::Hex(0x1F1A38)));
  daub::ArtKit::Glow(c, 50, 50, 44, daub::Rgba::Hex(0xFF8C26, 0.45f));
  daub::BallArt::DrawCalled(c, 50, 50, 31, kBallNumber);
  return c.ToImage();
}

void PutBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// An 8-bit RGBA PNG: each row filtered with "none", the whole compressed by zlib.
bool WritePng(const std::filesystem::path& file, const daub::ArtImage& image) {
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  std::vector<unsigned char> raw;
  raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    const auto* from = image.rgba.data() + row * static_cast<std::size_t>(y);
    raw.insert(raw.end(), from, from + row);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    return false;
  packed.resize(packedSize);

  std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<std::uint32_t>(image.width));
  PutBigEndian(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", packed);
  PutChunk(png, "IEND", {});
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: daub_icongen --out DIR SIZE...\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 2048) {
      std::fprintf(stderr, "daub_icongen: '%s' is not a size from 16 to 2048\n", argv[i]);
      return 2;
    }
    const auto file = out / ("icon-" + std::to_string(size) + ".png");
    if (!WritePng(file, DrawIcon(size))) {
      std::fprintf(stderr, "daub_icongen: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
