#include <cmath>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "assets/AssetFolder.h"
#include "assets/MusicSynth.h"
#include "assets/SfxSynth.h"
#include "assets/WavFile.h"

namespace daub {
namespace {

float Peak(const SoundBuffer& b) {
  float p = 0;
  for (float s : b.Samples()) p = std::max(p, std::fabs(s));
  return p;
}

float Rms(const SoundBuffer& b) {
  double sum = 0;
  for (float s : b.Samples()) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(b.Samples().size())));
}

TEST(SfxSynth, EverySoundNumberIsAShortCleanClip) {
  for (int n = 0; n < SfxSynth::kCount; ++n) {
    const SoundBuffer b = SfxSynth::Make(n);
    EXPECT_EQ(b.Channels(), 1);
    EXPECT_GT(b.Seconds(), 0.03f) << n;
    EXPECT_LT(b.Seconds(), 3.0f) << n;
    for (float s : b.Samples()) ASSERT_TRUE(std::isfinite(s)) << n;
    EXPECT_LE(Peak(b), 0.8f) << n;
    EXPECT_GT(Rms(b), 0.02f) << n << " is near silent";
    // No click: the clip starts and ends at rest.
    EXPECT_LT(std::fabs(b.Samples().front()), 0.01f) << n;
    EXPECT_LT(std::fabs(b.Samples().back()), 0.01f) << n;
  }
}

TEST(SfxSynth, KeyMomentsSoundDifferent) {
  // Right daub, perfect daub, wrong daub, bingo, warning, countdown, time up: all distinct.
  const int moments[] = {14, 15, 28, 19, 13, 32, 29, 12};
  std::vector<std::vector<float>> seen;
  for (int n : moments) {
    const auto s = SfxSynth::Make(n).Samples();
    for (const auto& other : seen) EXPECT_NE(s, other) << n;
    seen.push_back(s);
  }
  // The wrong-daub buzz is not louder than the pop of a right daub by much: nothing shouts.
  EXPECT_LT(Rms(SfxSynth::Make(28)), Rms(SfxSynth::Make(15)) * 2.0f);
  EXPECT_GT(SfxSynth::Make(32).Seconds(), 2.0f) << "the countdown spans 3-2-1-Go";
}

TEST(MusicSynth, TracksAreStereoLoopsWithoutASeam) {
  std::vector<std::vector<float>> seen;
  for (int t = 0; t < MusicSynth::kCount; ++t) {
    const SoundBuffer b = MusicSynth::Make(t);
    EXPECT_EQ(b.Channels(), 2);
    EXPECT_GE(b.Seconds(), 8.0f) << t;
    EXPECT_LE(b.Seconds(), 17.0f) << t;
    EXPECT_LE(Peak(b), 0.6f) << t;
    EXPECT_GT(Rms(b), 0.03f) << t;
    // The jump from the last frame to the first is no bigger than the usual frame-to-frame step.
    const auto& s = b.Samples();
    double step = 0;
    for (std::size_t i = 2; i < s.size(); i += 2) step += std::fabs(s[i] - s[i - 2]);
    step /= static_cast<double>(s.size() / 2);
    EXPECT_LT(std::fabs(s[0] - s[s.size() - 2]), step * 8 + 1e-3) << t;
    for (const auto& other : seen) EXPECT_NE(s, other);
    seen.push_back(s);
  }
}

TEST(WavFile, WritesAPlainPcmHeader) {
  const auto file = std::filesystem::temp_directory_path() / "daub-wav-test.wav";
  SoundBuffer b(0.1f, 2);
  b.Add(0, 0.5f);
  ASSERT_TRUE(WavFile::Write(file, b));
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(file);
  ASSERT_EQ(bytes.size(), 44 + b.Frames() * 4);
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
                                      bytes[at + 3] << 24);
  };
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(bytes[22], 2);  // channels
  EXPECT_EQ(u32(24), 44100u);
  EXPECT_EQ(u32(40), b.Frames() * 4);
  EXPECT_EQ(bytes[34], 16);  // bits
}

TEST(AssetFolder, MapsClipIdsToFilesInsideTheFolder) {
  EXPECT_EQ(AssetFolder::ClipFile("/a", "sfx/3"), std::filesystem::path("/a/sfx/3.wav"));
  EXPECT_EQ(AssetFolder::ClipFile("/a", "voice/male/74"), std::filesystem::path("/a/voice/male/74.wav"));
  EXPECT_EQ(AssetFolder::ClipFile("/a", "music/1", ".ogg"), std::filesystem::path("/a/music/1.ogg"));
  for (const char* bad : {"", "/etc/passwd", "../x", "sfx/../../x", "a\\b"}) {
    EXPECT_TRUE(AssetFolder::ClipFile("/a", bad).empty()) << bad;
  }
  EXPECT_EQ(AssetFolder::Find("/chosen"), std::filesystem::path("/chosen"));
}

}  // namespace
}  // namespace daub
