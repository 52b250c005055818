#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "assets/SfxSynth.h"
#include "assets/WavFile.h"
#include "engine/Log.h"
#include "sdl/audio/MixerAudioDevice.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

// A small asset folder: one effect, one music loop, a few caller clips.
class MixerAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetMemoryLimit(1000);
    Log::ClearMemory();
    std::filesystem::create_directories(dir_ / "sfx");
    std::filesystem::create_directories(dir_ / "music");
    std::filesystem::create_directories(dir_ / "voice/male");
    ASSERT_TRUE(WavFile::Write(dir_ / "sfx/15.wav", SfxSynth::Make(15)));
    SoundBuffer loop(0.5f, 2, true);
    for (std::size_t i = 0; i < loop.Frames(); ++i)
      loop.Add(i, 0.1f * std::sin(static_cast<float>(i) * 0.05f));
    ASSERT_TRUE(WavFile::Write(dir_ / "music/0.wav", loop));
    SoundBuffer tick(0.005f, 1);
    tick.Add(10, 0.2f);
    for (int i = 0; i < 20; ++i)
      ASSERT_TRUE(WavFile::Write(dir_ / fmt::format("voice/male/{}.wav", i), tick));
  }

  // A 16-bit PCM WAV file of a steady tone at any rate (the caller's voices are 22050 Hz mono).
  static bool WriteTone(const std::filesystem::path& file, double seconds, int rate, int channels) {
    const auto frames = static_cast<Uint32>(seconds * rate);
    const Uint32 data = frames * static_cast<Uint32>(channels) * 2;
    std::string bytes;
    auto put = [&bytes](Uint32 v, int size) {
      for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    bytes += "RIFF";
    put(36 + data, 4);
    bytes += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(static_cast<Uint32>(channels), 2);
    put(static_cast<Uint32>(rate), 4);
    put(static_cast<Uint32>(rate * channels * 2), 4);
    put(static_cast<Uint32>(channels * 2), 2);
    put(16, 2);
    bytes += "data";
    put(data, 4);
    for (Uint32 i = 0; i < frames * static_cast<Uint32>(channels); ++i) put(i % 50 < 25 ? 3000 : 0xf448, 2);
    std::ofstream out(file, std::ios::binary);
    return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
  }

  static int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& line : Log::Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
    return n;
  }

  test::TempDir temp_{"daub-mixer"};
  std::filesystem::path dir_ = temp_.Path();
};

TEST_F(MixerAudioDeviceTest, PlaysLoopsAndOneShotsOnTheDummyDriver) {
  MixerAudioDevice device(dir_);
  ASSERT_TRUE(device.Open()) << SDL_GetError();
  const int music = device.Play("music/0", 0.8f, true);
  ASSERT_NE(music, 0);
  EXPECT_TRUE(device.IsPlaying(music));
  // Muted is silent, not stopped: the track keeps its place.
  device.SetMuted(music, true);
  EXPECT_TRUE(device.IsPlaying(music));
  device.SetMuted(music, false);
  device.SetVolume(music, 0.3f);

  const int pop = device.Play("sfx/15", 1.0f, false);
  EXPECT_NE(pop, 0);
  EXPECT_TRUE(device.IsPlaying(pop));
  device.Stop(pop);
  EXPECT_FALSE(device.IsPlaying(pop));

  // A second music loop replaces the first.
  const int next = device.Play("music/0", 1.0f, true);
  EXPECT_TRUE(device.IsPlaying(next));
  EXPECT_FALSE(device.IsPlaying(music));
  device.Stop(next);
  EXPECT_FALSE(device.IsPlaying(next));
}

TEST_F(MixerAudioDeviceTest, ALoopAskedForBeforeOpeningStartsWhenItOpens) {
  MixerAudioDevice device(dir_);
  const int music = device.Play("music/0", 1.0f, true);
  EXPECT_TRUE(device.IsPlaying(music));
  EXPECT_EQ(device.Play("sfx/15", 1.0f, false) != 0, true);
  ASSERT_TRUE(device.Open());
  EXPECT_TRUE(device.IsPlaying(music));
  device.Stop(music);
  EXPECT_FALSE(device.IsPlaying(music));
}

TEST_F(MixerAudioDeviceTest, MissingClipsAreReportedOncePerKindAndTheGameCarriesOn) {
  MixerAudioDevice device(dir_);
  ASSERT_TRUE(device.Open());
  for (int i = 0; i < 5; ++i) EXPECT_EQ(device.Play(fmt::format("voice/female/{}", i), 1, false), 0);
  EXPECT_EQ(LogCount("No voice/female clips"), 1);
  EXPECT_EQ(device.Play("taunt/3", 1, false), 0);
  EXPECT_EQ(device.Play("taunt/4", 1, false), 0);
  EXPECT_EQ(LogCount("No taunt clips"), 1);
  // A loop with no file still behaves as playing until stopped.
  const int loop = device.Play("music/9", 1, true);
  EXPECT_TRUE(device.IsPlaying(loop));
  device.Stop(loop);
  EXPECT_FALSE(device.IsPlaying(loop));
  // Ids that try to leave the folder play nothing.
  EXPECT_EQ(device.Play("../sfx/15", 1, false), 0);
}

TEST_F(MixerAudioDeviceTest, CallerClipsDoNotPileUpInMemory) {
  MixerAudioDevice device(dir_);
  ASSERT_TRUE(device.Open());
  for (int i = 0; i < 20; ++i) {
    EXPECT_NE(device.Play(fmt::format("voice/male/{}", i), 1, false), 0);
    SDL_Delay(30);  // the 5 ms clip has ended by the next call
  }
  EXPECT_LE(device.CachedClips(), 4u);
}

// When every kept caller clip is still sounding, a new one is kept too and plays; none of them is
// freed under the mixer.
TEST_F(MixerAudioDeviceTest, CallerClipsStillSoundingAreNeverFreed) {
  std::filesystem::create_directories(dir_ / "voice/female");
  for (int i = 0; i < 6; ++i)
    ASSERT_TRUE(WriteTone(dir_ / fmt::format("voice/female/{}.wav", i), 2.0, 22050, 1));
  MixerAudioDevice device(dir_);
  ASSERT_TRUE(device.Open());
  std::vector<int> voices;
  for (int i = 0; i < 6; ++i) voices.push_back(device.Play(fmt::format("voice/female/{}", i), 1, false));
  for (int v : voices) {
    EXPECT_NE(v, 0);
    EXPECT_TRUE(device.IsPlaying(v));
  }
  EXPECT_EQ(device.CachedClips(), 6u);
}

// Clips are converted to the device's rate and channels whole (the resampler's tail included)
// and hold no more than that.
TEST_F(MixerAudioDeviceTest, ClipsHoldTheirWholeSoundInTheDeviceFormatAndNoMore) {
  struct Case {
    int rate;
    int channels;
  };
  for (const Case c : {Case{22050, 1}, Case{44100, 1}, Case{44100, 2}, Case{48000, 2}}) {
    SCOPED_TRACE(fmt::format("{} Hz, {} channels", c.rate, c.channels));
    ASSERT_TRUE(WriteTone(dir_ / "sfx/3.wav", 0.5, c.rate, c.channels));
    MixerAudioDevice device(dir_);
    ASSERT_TRUE(device.Open());
    EXPECT_NE(device.Play("sfx/3", 1, false), 0);
    const MixerAudioDevice::OutputFormat out = device.Output();
    ASSERT_GT(out.rate, 0);
    const double expected = 0.5 * out.rate * out.channels * out.bytesPerSample;
    EXPECT_NEAR(static_cast<double>(device.ClipBytes()), expected, expected * 0.01);
  }
}

TEST(MixerAudioDeviceSilent, WithoutASoundDeviceTheGameRunsSilentlyAndSaysSoOnce) {
  Log::SetMemoryLimit(1000);
  Log::ClearMemory();
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before != nullptr ? before : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  {
    MixerAudioDevice device("/nonexistent");
    EXPECT_FALSE(device.Open());
    EXPECT_FALSE(device.Open());
    const int loop = device.Play("music/0", 1, true);
    EXPECT_TRUE(device.IsPlaying(loop));
    device.SetVolume(loop, 0.5f);
    device.Stop(loop);
    EXPECT_FALSE(device.IsPlaying(loop));
    device.Play("sfx/1", 1, false);
  }
  if (before != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  int n = 0;
  for (const auto& line : Log::Lines())
    n += line.text.find("the game runs silently") != std::string::npos ? 1 : 0;
  EXPECT_EQ(n, 1);
}

// Sets an environment variable for the scope, then puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* before = std::getenv(name);
    if (before != nullptr) before_ = before;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (before_) {
      setenv(name_, before_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> before_;
};

// ALSA failing to find a sound card prints its own errors on standard error, which SDL then
// sums up in the one notice the game logs: none of ALSA's lines may reach the terminal.
TEST(MixerAudioDeviceSilent, ASoundLibraryThatFindsNoDevicePrintsNothingOfItsOwn) {
  test::TempDir dir;
  const std::filesystem::path config = dir.Path() / "asound.conf";
  // A default device that leads to none, whatever the machine has.
  std::ofstream(config) << "pcm.!default { type plug slave.pcm \"no-such-device\" }\n";
  const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  const ScopedEnv alsaConfig("ALSA_CONFIG_PATH", config.c_str());

  const std::filesystem::path captured = dir.Path() / "stderr.txt";
  std::fflush(stderr);
  const int savedStderr = dup(2);
  const int file = open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(file, 0);
  dup2(file, 2);
  close(file);
  bool opened = false;
  {
    MixerAudioDevice device("/nonexistent");
    opened = device.Open();
  }
  std::fflush(stderr);
  dup2(savedStderr, 2);
  close(savedStderr);

  EXPECT_FALSE(opened);
  std::ifstream in(captured);
  const std::string printed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
}

}  // namespace
}  // namespace daub
