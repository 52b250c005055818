#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <sys/wait.h>

#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace fs = std::filesystem;
namespace {

using test::ReadText;
using test::WriteText;

bool IsTemporaryOf(const fs::path& path, const fs::path& file) {
  return path.string().rfind(file.string() + ".tmp-", 0) == 0;
}

// Temporary files left in a folder (each writer makes its own, named after its target).
std::vector<fs::path> Temporaries(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// A file system that fails the way real disks do; permissions cannot make root fail.
class FaultyFileSystem : public FileSystem {
 public:
  enum class Fault { None, FullDisk, ShortWrite, LyingShortWrite, AllRenames, RenameOntoTarget };
  Fault fault = Fault::None;
  fs::path target;  // the one path that RenameOntoTarget and LyingShortWrite hit

  bool WriteFileSynced(const fs::path& path, const std::string& data) override {
    switch (fault) {
      case Fault::FullDisk:
        return false;
      case Fault::ShortWrite:
        FileSystem::WriteFileSynced(path, data.substr(0, data.size() / 2));
        return false;
      case Fault::LyingShortWrite:
        if (!IsTemporaryOf(path, target)) return FileSystem::WriteFileSynced(path, data);
        return FileSystem::WriteFileSynced(path, data.substr(0, data.size() / 2));
      default:
        return FileSystem::WriteFileSynced(path, data);
    }
  }
  bool Rename(const fs::path& from, const fs::path& to) override {
    if (fault == Fault::AllRenames) return false;
    if (fault == Fault::RenameOntoTarget && to == target) return false;
    return FileSystem::Rename(from, to);
  }
};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() / ("daub-settings-" + std::to_string(getpid()) + "-" +
                                          info->test_suite_name() + "-" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    Log::SetSink(Log::Sink::None);
    observer = Log::AddObserver([this](const LogLine& line) {
      if (line.level != LogLevel::Info) problems.push_back(line.text);
    });
  }
  void TearDown() override {
    Log::RemoveObserver(observer);
    Log::SetSink(Log::Sink::Stderr);
    fs::remove_all(folder);
  }
  fs::path File() const { return folder / "settings.json"; }
  fs::path Backup() const { return folder / "settings.json.bak"; }
  fs::path Aside(int n) const { return folder / ("settings.json.damaged-" + std::to_string(n)); }
  // Writes a file holding {"Volume": value} through a store of its own.
  void SaveVolume(int value) {
    SettingsStore store(folder);
    store.SetInt("Volume", value);
    ASSERT_TRUE(store.Save());
  }

  fs::path folder;
  std::vector<std::string> problems;
  int observer = 0;
};

TEST_F(SettingsTest, ValuesSurviveASaveAndReload) {
  {
    SettingsStore store(folder);
    store.SetInt("voiceID", 1);
    store.SetInt("Negative", -2147483647 - 1);
    store.SetFloat("MusicVolume", 0.1f);
    store.SetFloat("SoundVolume", 0.0f);
    store.SetFloat("Odd", std::nanf(""));
    store.SetFloat("Far", -HUGE_VALF);
    ASSERT_TRUE(store.Save());
  }
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("voiceID"), 1);
  EXPECT_EQ(store.GetInt("Negative"), -2147483647 - 1);
  EXPECT_EQ(store.GetFloat("MusicVolume"), 0.1f) << "floats read back bit for bit";
  EXPECT_TRUE(store.HasKey("SoundVolume"));
  EXPECT_TRUE(std::isnan(store.GetFloat("Odd")));
  EXPECT_EQ(store.GetFloat("Far"), -HUGE_VALF);
  EXPECT_FALSE(store.Unsaved());
  EXPECT_TRUE(problems.empty()) << "our own file reads back whole: " << problems.front();
  EXPECT_NE(ReadText(File()).find("\"format\": 1"), std::string::npos);
}

TEST_F(SettingsTest, MissingKeysAndOtherTypesGiveTheDefault) {
  SettingsStore store(folder);
  EXPECT_FALSE(store.HasKey("TutorialIsPassed"));
  EXPECT_EQ(store.GetInt("TutorialIsPassed", 0), 0);
  EXPECT_EQ(store.GetFloat("MusicVolume", 0.5f), 0.5f);
  store.SetInt("IsHapticEnabled", 1);
  EXPECT_EQ(store.GetFloat("IsHapticEnabled", 7.0f), 7.0f) << "a key keeps the type it was written with";
  store.SetFloat("IsHapticEnabled", 0.25f);
  EXPECT_EQ(store.GetInt("IsHapticEnabled", -1), -1);
  EXPECT_EQ(store.GetFloat("IsHapticEnabled"), 0.25f);
}

TEST_F(SettingsTest, OnlyRealChangesNeedAWrite) {
  SettingsStore store(folder);
  EXPECT_FALSE(store.Dirty());
  store.SetFloat("MusicVolume", 1.0f);
  EXPECT_TRUE(store.Dirty());
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(store.Dirty());
  store.SetFloat("MusicVolume", 1.0f);
  EXPECT_FALSE(store.Dirty()) << "a slider setting the same value again writes nothing";
  store.DeleteKey("absent");
  EXPECT_FALSE(store.Dirty());
}

TEST_F(SettingsTest, FolderIsCreatedOnFirstSaveAndChangesAreSavedAtTheEnd) {
  folder /= "nested/deeper";
  {
    SettingsStore store(folder);
    EXPECT_FALSE(fs::exists(folder)) << "reading creates nothing";
    store.SetInt("GameMode", 2);
  }  // not saved explicitly: the store writes on its way out
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("GameMode"), 2);
  EXPECT_TRUE(Temporaries(folder).empty());
}

TEST_F(SettingsTest, SavingKeepsThePreviousFileAsBackup) {
  SaveVolume(1);
  SaveVolume(2);
  const auto backup = nlohmann::json::parse(ReadText(Backup()));
  EXPECT_EQ(backup["ints"]["Volume"], 1);
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("Volume"), 2);
}

// A damaged main file is kept aside untouched, reported, and the store goes on from what it can.
TEST_F(SettingsTest, DamagedFileIsKeptAsideAndDefaultsUsed) {
  struct Case {
    const char* what;
    std::string content;
    std::optional<int> recovered;  // value of "kept" still read from the file
  };
  const std::vector<Case> cases{
      {"not JSON", "{\"format\":1,\"ints\":{\"kept\":", std::nullopt},
      {"empty", "", std::nullopt},
      {"not an object", "[1, 2, 3]", std::nullopt},
      {"wrong types", R"({"format":1,"ints":{"kept":4,"bad":"x","big":99999999999},"floats":{"f":true}})", 4},
      {"int stored as float", R"({"format":1,"ints":{"kept":4,"x":1.5}})", 4},
      {"unknown format", R"({"format":7,"ints":{"kept":4}})", 4},
      {"too large", std::string(SettingsStore::kMaxFileBytes + 1, ' '), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    problems.clear();
    WriteText(File(), c.content);
    {
      SettingsStore store(folder);
      EXPECT_EQ(store.GetInt("kept", -1), c.recovered.value_or(-1));
      EXPECT_EQ(store.GetInt("bad", -1), -1);
      ASSERT_TRUE(fs::exists(Aside(1)));
      EXPECT_EQ(ReadText(Aside(1)), c.content) << "kept byte for byte";
      EXPECT_EQ(problems.size(), 1u);
      ASSERT_TRUE(store.Save()) << "a whole file replaces the damaged one";
    }
    SettingsStore again(folder);
    EXPECT_EQ(again.GetInt("kept", -1), c.recovered.value_or(-1));
    EXPECT_FALSE(again.Unsaved()) << "the rewritten file reads back whole";
  }
}

TEST_F(SettingsTest, FileThatIsAFolderIsMovedAside) {
  fs::create_directories(File());
  SettingsStore store(folder);
  EXPECT_TRUE(fs::is_directory(Aside(1)));
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Save());
}

// A FIFO or a device where a store file should be: reading it would wait for ever or write
// through to whatever is behind it. Each start runs in a child that an alarm ends if it blocks.
TEST_F(SettingsTest, StoreFilesThatAreNotRegularFilesAreDamagedNeverWaitedOnOrWrittenThrough) {
  struct Case {
    const char* name;
    bool mainIsFifo;
    bool backupIsFifo;
    bool mainLinksToFifo;
  };
  for (const Case& c : {Case{"main", true, false, false}, Case{"backup", false, true, false},
                        Case{"both", true, true, false}, Case{"link", false, false, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (c.mainIsFifo) {
      ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    }
    if (c.backupIsFifo) {
      ASSERT_EQ(::mkfifo(Backup().c_str(), 0600), 0);
    }
    if (c.mainLinksToFifo) {
      ASSERT_EQ(::mkfifo((folder / "elsewhere").c_str(), 0600), 0);
      fs::create_symlink(folder / "elsewhere", File());
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::alarm(20);
      int warnings = 0;
      Log::AddObserver([&](const LogLine& line) { warnings += line.level == LogLevel::Warning ? 1 : 0; });
      SettingsStore store(folder);
      store.SetInt("Volume", 4);
      const bool good = store.Save() && warnings >= 1 && store.GetInt("Volume") == 4;
      ::_exit(good ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the start blocked or crashed (signal " << WTERMSIG(status) << ")";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "reported, and a new file written";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
    EXPECT_EQ(SettingsStore(folder).GetInt("Volume"), 4);
    if (c.mainIsFifo || c.mainLinksToFifo) {
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(Aside(1)))) << "the node itself was set aside";
    }
    if (c.mainLinksToFifo) {
      EXPECT_TRUE(fs::is_fifo(folder / "elsewhere")) << "nothing written through the link";
    }
  }
}

// Links placed under the temporary names an older build used redirect nothing: every temporary
// is new, made with exclusive create.
TEST_F(SettingsTest, AFileThatIsALinkKeepsItsValuesButIsNeverWrittenThrough) {
  const fs::path elsewhere = folder / "elsewhere.json";
  WriteText(elsewhere, R"({"format":1,"ints":{"voiceID":1},"floats":{}})");
  fs::create_symlink(elsewhere, File());
  {
    SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("voiceID"), 1) << "what the link led to is used";
    store.SetInt("voiceID", 0);
    ASSERT_TRUE(store.Save());
  }
  EXPECT_EQ(ReadText(elsewhere), R"({"format":1,"ints":{"voiceID":1},"floats":{}})");
  EXPECT_TRUE(fs::is_symlink(Aside(1)));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File())));
  EXPECT_EQ(SettingsStore(folder).GetInt("voiceID", -1), 0);
}

TEST_F(SettingsTest, PlacedLinksBesideTheFileAreNeverWrittenThrough) {
  SaveVolume(1);
  const fs::path victim = folder / "victim";
  WriteText(victim, "untouched");
  for (const char* name : {"settings.json.tmp", "settings.json.bak.tmp"})
    fs::create_symlink(victim, folder / name);
  SaveVolume(2);
  SaveVolume(3);
  EXPECT_EQ(ReadText(victim), "untouched");
  EXPECT_EQ(SettingsStore(folder).GetInt("Volume"), 3);
  EXPECT_EQ(Temporaries(folder).size(), 2u) << "only the two placed links";
}

// A drag changes a slider's value every frame; the store writes once the changes stop for a frame,
// and at least every so often while they go on, never on every frame.
TEST_F(SettingsTest, ChangesInABurstAreWrittenTogether) {
  struct Frames {
    const char* name;
    int changingFrames;  // frames at 60 per second with a new value, then quiet ones
    int minWrites;
    int maxWrites;
  };
  for (const Frames& c :
       {Frames{"a tap", 1, 1, 1}, Frames{"a short drag", 10, 1, 1}, Frames{"a two-second drag", 125, 6, 8}}) {
    SCOPED_TRACE(c.name);
    auto counting = std::make_shared<FaultyFileSystem>();
    int writes = 0;
    SettingsStore store(folder, counting);
    double now = 0;
    const auto frame = [&] {
      now += 1.0 / 60;
      const bool wasUnsaved = store.Unsaved();
      store.EndOfFrame(now);
      writes += wasUnsaved && !store.Unsaved() ? 1 : 0;
    };
    for (int i = 0; i < c.changingFrames; ++i) {
      store.SetFloat("MusicVolume", static_cast<float>(i) / 200);
      frame();
    }
    EXPECT_TRUE(store.Unsaved()) << "the last frame of a drag is not written yet";
    frame();  // the finger is up
    EXPECT_FALSE(store.Unsaved());
    EXPECT_GE(writes, c.minWrites);
    EXPECT_LE(writes, c.maxWrites);
    EXPECT_EQ(SettingsStore(folder).GetFloat("MusicVolume"), static_cast<float>(c.changingFrames - 1) / 200);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_LE(writes, c.maxWrites) << "quiet frames write nothing";
  }
}

// The engine's side of the coalescing: a quiet frame writes, and so does a scene change, which
// does not wait for one.
TEST_F(SettingsTest, TheEngineWritesAfterAQuietFrameAndBeforeANewScene) {
  Engine engine;
  engine.SetSettings(std::make_unique<SettingsStore>(folder));
  engine.RegisterScene("First", [](Engine& e) { e.CreateObject("First"); });
  engine.RegisterScene("Second", [](Engine& e) { e.CreateObject("Second"); });
  engine.LoadScene("First");
  engine.StepFixed();
  const auto stored = [&] { return SettingsStore(folder).GetInt("GameMode", -1); };

  engine.Settings().SetInt("GameMode", 1);
  engine.StepFixed();
  EXPECT_EQ(stored(), -1) << "the frame of the change may be part of a drag";
  engine.StepFixed();
  EXPECT_EQ(stored(), 1) << "a frame without a change ends it";

  engine.Settings().SetInt("GameMode", 2);
  engine.LoadScene("Second");
  engine.StepFixed();
  EXPECT_EQ(stored(), 2) << "written as the scene changed";
}

TEST_F(SettingsTest, EarlierDamagedFilesAreNeverOverwritten) {
  WriteText(Aside(1), "first");
  WriteText(File(), "second {");
  SettingsStore store(folder);
  EXPECT_EQ(ReadText(Aside(1)), "first");
  EXPECT_EQ(ReadText(Aside(2)), "second {");
}

TEST_F(SettingsTest, BackupIsUsedWhenTheFileIsDamagedOrMissing) {
  SaveVolume(1);
  SaveVolume(2);  // backup now holds 1
  WriteText(File(), "garbage");
  {
    SettingsStore store(folder);
    EXPECT_EQ(store.GetInt("Volume"), 1);
    EXPECT_EQ(ReadText(Aside(1)), "garbage");
  }
  fs::remove(File());
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("Volume"), 1);
  EXPECT_TRUE(store.Dirty()) << "the main file is put back on the next flush";
}

TEST_F(SettingsTest, WhatAPartlyDamagedFileHoldsWinsOverTheBackup) {
  SaveVolume(1);
  SaveVolume(2);
  WriteText(File(), R"({"format":1,"ints":{"Volume":3,"broken":"x"}})");
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("Volume"), 3);
}

// A disk that claims a write it did not finish: the next start notices and falls back.
TEST_F(SettingsTest, TornWriteIsCaughtOnTheNextLoad) {
  SaveVolume(1);
  auto faulty = std::make_shared<FaultyFileSystem>();
  faulty->target = File();
  {
    SettingsStore store(folder, faulty);
    store.SetInt("Volume", 2);
    faulty->fault = FaultyFileSystem::Fault::LyingShortWrite;
    EXPECT_TRUE(store.Save());
    faulty->fault = FaultyFileSystem::Fault::None;
  }
  SettingsStore store(folder);
  EXPECT_EQ(store.GetInt("Volume"), 1) << "the backup holds the last good file";
  EXPECT_TRUE(fs::exists(Aside(1)));
}

TEST_F(SettingsTest, FailedWriteLeavesTheOldFileWholeAndKeepsValuesInMemory) {
  using Fault = FaultyFileSystem::Fault;
  for (const Fault fault : {Fault::FullDisk, Fault::ShortWrite, Fault::AllRenames, Fault::RenameOntoTarget}) {
    SCOPED_TRACE(static_cast<int>(fault));
    fs::remove_all(folder);
    fs::create_directories(folder);
    problems.clear();
    SaveVolume(1);
    const std::string before = ReadText(File());

    auto faulty = std::make_shared<FaultyFileSystem>();
    faulty->target = File();
    SettingsStore store(folder, faulty);
    faulty->fault = fault;
    store.SetInt("Volume", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadText(File()), before);
    EXPECT_TRUE(Temporaries(folder).empty());
    EXPECT_EQ(store.GetInt("Volume"), 2);
    EXPECT_FALSE(store.Dirty()) << "the engine does not retry every frame";
    EXPECT_TRUE(store.Unsaved());
    store.SetInt("Other", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(problems.size(), 1u) << "one warning for a run of failures";

    faulty->fault = Fault::None;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder).GetInt("Volume"), 2);
  }
}

// The browser build writes its store back to the browser after each completed save; a save
// that failed must not, and must not be told it was committed.
TEST_F(SettingsTest, CommitHookHearsOfEachCompletedSaveOnly) {
  std::vector<fs::path> committed;
  const Connection observer =
      FileSystem::Committed().Subscribe([&](const fs::path& path) { committed.push_back(path); });
  auto faulty = std::make_shared<FaultyFileSystem>();
  {
    SettingsStore store(folder, faulty);
    store.SetInt("Volume", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(committed, std::vector<fs::path>{File()});
    EXPECT_TRUE(store.Save()) << "nothing unsaved";
    EXPECT_EQ(committed.size(), 1u) << "no write, no commit";
    faulty->fault = FaultyFileSystem::Fault::FullDisk;
    store.SetInt("Volume", 2);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(committed.size(), 1u);
    faulty->fault = FaultyFileSystem::Fault::None;
  }
  EXPECT_EQ(committed.size(), 2u) << "the closing save commits too";
}

// The browser's storage can refuse what the page's folder in memory took: a save is not
// "saved" until that storage keeps it again, even with nothing left to write.
TEST_F(SettingsTest, SaveIsFalseWhileTheStorageDoesNotKeepIt) {
  bool keeps = false;
  FileSystem::SetStorageKeeps([&] { return keeps; });
  {
    SettingsStore store(folder);
    store.SetInt("Volume", 1);
    EXPECT_FALSE(store.Save()) << "written to the folder, not kept";
    EXPECT_FALSE(store.Unsaved()) << "the folder has it; the page hands it on when it can";
    EXPECT_FALSE(store.Save()) << "nothing left to write is still not kept";
    keeps = true;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(folder).GetInt("Volume"), 1);
  }
  keeps = false;
  SettingsStore memory;
  memory.SetInt("Volume", 1);
  EXPECT_TRUE(memory.Save()) << "an in-memory store promises nothing";
  FileSystem::SetStorageKeeps(nullptr);
}

TEST_F(SettingsTest, UnwritableFolderIsReportedNotFatal) {
  WriteText(folder / "plain-file", "x");
  SettingsStore store(folder / "plain-file" / "daub");
  store.SetInt("a", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(problems.size(), 1u);
}

TEST(SettingsMemory, InMemoryStoreNeverTouchesDisk) {
  SettingsStore store;
  EXPECT_FALSE(store.Persistent());
  store.SetInt("a", 1);
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(store.Unsaved());
  EXPECT_EQ(store.GetInt("a"), 1);
}

// Runs `body` with an environment variable set (or unset), then puts it back.
template <class Body>
void WithEnv(const char* name, const char* value, Body body) {
  const char* old = std::getenv(name);
  const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
  if (value) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
  body();
  if (saved) {
    setenv(name, saved->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(DefaultDataFolder, FollowsXdgDataHomeOnlyWhenAbsolute) {
  WithEnv("HOME", "/home/player", [] {
    WithEnv("XDG_DATA_HOME", "/data", [] { EXPECT_EQ(DefaultDataFolder(), fs::path("/data/daub")); });
    for (const char* ignored : {"", "relative/dir"}) {
      WithEnv("XDG_DATA_HOME", ignored,
              [] { EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/daub")); });
    }
    WithEnv("XDG_DATA_HOME", nullptr,
            [] { EXPECT_EQ(DefaultDataFolder(), fs::path("/home/player/.local/share/daub")); });
  });
}

}  // namespace
}  // namespace daub
