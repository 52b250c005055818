// A process killed at any moment of a save: a child saves through a file layer that kills the
// process at its k-th step (before and after every write, rename, sync and removal, and halfway
// through a write), for every k until a save runs to its end. After each death the next start
// reads either the old values or the new ones, whole, with nothing set aside and nothing lost.
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

namespace fs = std::filesystem;
using Values = std::map<std::string, SettingsStore::Value>;

// Dies by SIGKILL, as from the system's out-of-memory killer or a phone closing the app, at the
// k-th point of its work.
class KillingFileSystem : public FileSystem {
 public:
  explicit KillingFileSystem(int killAt) : killAt_(killAt) {}

  bool WriteFileSynced(const fs::path& path, const std::string& data) override {
    Point();
    if (Next()) {
      // Torn: half the bytes reach the file, then the process dies.
      FileSystem::WriteFileSynced(path, data.substr(0, data.size() / 2));
      ::raise(SIGKILL);
    }
    const bool ok = FileSystem::WriteFileSynced(path, data);
    Point();
    return ok;
  }
  bool Rename(const fs::path& from, const fs::path& to) override {
    Point();
    const bool ok = FileSystem::Rename(from, to);
    Point();
    return ok;
  }
  bool SyncFolder(const fs::path& folder) override {
    Point();
    return FileSystem::SyncFolder(folder);
  }
  bool Remove(const fs::path& path) override {
    Point();
    return FileSystem::Remove(path);
  }
  bool CreateFolders(const fs::path& folder) override {
    Point();
    return FileSystem::CreateFolders(folder);
  }

 private:
  bool Next() { return ++points_ == killAt_; }
  void Point() {
    if (Next()) ::raise(SIGKILL);
  }
  int killAt_;
  int points_ = 0;
};

const Values kOld{{"voiceID", 0}, {"MusicVolume", 1.0f}, {"GameMode", 1}};
const Values kNew{{"voiceID", 1}, {"MusicVolume", 0.25f}, {"GameMode", 2}, {"TutorialIsPassed", 1}};

void Apply(SettingsStore& store, const Values& values) {
  store.DeleteAll();
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) {
      store.SetInt(key, *i);
    } else {
      store.SetFloat(key, std::get<float>(value));
    }
  }
}

// Forks a child that saves `kNew` and is killed at point `killAt`; true when it was killed,
// false when its save ran to the end.
bool SaveInChildKilledAt(const fs::path& folder, int killAt) {
  const pid_t child = ::fork();
  if (child == 0) {
    Log::SetSink(Log::Sink::None);
    {
      SettingsStore store(folder, std::make_shared<KillingFileSystem>(killAt));
      Apply(store, kNew);
      store.Save();
    }
    ::_exit(0);
  }
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) {
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    return true;
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return false;
}

std::set<fs::path> Temporaries(const fs::path& folder) {
  std::set<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp") != std::string::npos) found.insert(entry.path());
  }
  return found;
}

bool AnythingSetAside(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

class SettingsKillTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    observer_ = Log::AddObserver([this](const LogLine& line) {
      if (line.level != LogLevel::Info) problems.push_back(line.text);
    });
  }
  void TearDown() override {
    Log::RemoveObserver(observer_);
    Log::SetSink(Log::Sink::Stderr);
  }
  std::vector<std::string> problems;

 private:
  int observer_ = 0;
};

TEST_P(SettingsKillTest, EveryDeathLeavesTheOldOrTheNewValuesWhole) {
  const bool hadFile = GetParam();
  int deaths = 0;
  bool newSeen = false;
  for (int killAt = 1; killAt < 100; ++killAt) {
    SCOPED_TRACE("killed at point " + std::to_string(killAt));
    test::TempDir dir("daub-kill");
    if (hadFile) {
      SettingsStore first(dir.Path());
      Apply(first, kOld);
      ASSERT_TRUE(first.Save());
    }
    problems.clear();
    const bool killed = SaveInChildKilledAt(dir.Path(), killAt);

    SettingsStore next(dir.Path());
    const Values& before = hadFile ? kOld : Values{};
    EXPECT_TRUE(next.All() == before || next.All() == kNew) << "a mix of old and new values";
    newSeen = newSeen || next.All() == kNew;
    EXPECT_FALSE(AnythingSetAside(dir.Path())) << "a death mid-save must not damage the file";
    EXPECT_TRUE(problems.empty()) << problems.front();

    // The next start saves cleanly over whatever the death left behind (at most the dead
    // writer's own temporary files, which nobody reads), and leaves nothing of its own.
    const std::set<fs::path> leftBehind = Temporaries(dir.Path());
    EXPECT_LE(leftBehind.size(), 2u);
    next.SetInt("IsHapticEnabled", 0);
    ASSERT_TRUE(next.Save());
    EXPECT_EQ(Temporaries(dir.Path()), leftBehind);
    EXPECT_EQ(SettingsStore(dir.Path()).GetInt("IsHapticEnabled", -1), 0);
    if (!killed) {
      EXPECT_EQ(SettingsStore(dir.Path()).GetInt("voiceID", -1), 1);
      break;
    }
    ++deaths;
  }
  EXPECT_GE(deaths, hadFile ? 12 : 6) << "every step of a save was a place to die";
  EXPECT_TRUE(newSeen) << "some deaths come after the new file is in place";
}

INSTANTIATE_TEST_SUITE_P(PreviousFile, SettingsKillTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "Present" : "Absent");
                         });

}  // namespace
}  // namespace daub
