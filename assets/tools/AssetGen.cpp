// Build step: writes the sprite pack, the sound effects and the music loops into an asset
// folder, so the game reads them at start-up instead of making them.
//
//   daub_assetgen --out DIR
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "assets/MusicSynth.h"
#include "assets/SfxSynth.h"
#include "assets/SpritePack.h"
#include "assets/WavFile.h"

namespace {

bool WriteSounds(const std::filesystem::path& out) {
  std::filesystem::create_directories(out / "sfx");
  std::filesystem::create_directories(out / "music");
  // The music loops take the longest; each gets its own thread.
  std::vector<std::thread> workers;
  std::vector<char> ok(daub::MusicSynth::kCount, 0);
  for (int t = 0; t < daub::MusicSynth::kCount; ++t) {
    workers.emplace_back([t, &out, &ok] {
      ok[static_cast<std::size_t>(t)] =
          daub::WavFile::Write(out / "music" / fmt::format("{}.wav", t), daub::MusicSynth::Make(t)) ? 1 : 0;
    });
  }
  bool good = true;
  for (int n = 0; n < daub::SfxSynth::kCount; ++n) {
    good = daub::WavFile::Write(out / "sfx" / fmt::format("{}.wav", n), daub::SfxSynth::Make(n)) && good;
  }
  for (auto& w : workers) w.join();
  for (char c : ok) good = good && c != 0;
  return good;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || std::string(argv[1]) != "--out") {
    std::fprintf(stderr, "usage: daub_assetgen --out DIR\n");
    return 2;
  }
  const std::filesystem::path out = argv[2];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "daub_assetgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  bool good = true;
  std::thread sprites([&] { good = daub::SpritePack::Write(out / "sprites.pack") && good; });
  const bool sounds = WriteSounds(out);
  sprites.join();
  if (!good || !sounds) {
    std::fprintf(stderr, "daub_assetgen: could not write every asset into %s\n", out.c_str());
    return 1;
  }
  return 0;
}
