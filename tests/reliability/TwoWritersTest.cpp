// Several copies of the game on one data folder at once (two windows, a driver beside a game):
// real processes, each starting over and over, reading the store and the match history, changing
// them and writing them back. Whole-file last-writer-wins: a start may see another process's
// values, but never a damaged file.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "local/MatchHistory.h"
#include "tests/support/TempDir.h"

namespace daub {
namespace {

namespace fs = std::filesystem;

constexpr int kWriters = 4;
constexpr int kStartsEach = 150;

// One writer's life: start, check what it read, change and save, again and again. Exits with the
// number of starts that found something damaged.
[[noreturn]] void Writer(const fs::path& folder, int id) {
  Log::SetSink(Log::Sink::None);
  int damaged = 0;
  Log::AddObserver([&](const LogLine& line) {
    if (line.text.find("damaged") != std::string::npos) ++damaged;
  });
  for (int start = 0; start < kStartsEach; ++start) {
    SettingsStore store(folder);
    store.SetInt("writer", id);
    store.SetInt("start", start);
    store.SetFloat("MusicVolume", static_cast<float>(start % 10) / 10);
    store.Save();
    MatchHistory history(folder / MatchHistory::kFileName);
    MatchRecord record;
    record.matchId = "writer-" + std::to_string(id);
    record.score = start;
    record.submission = "accepted";
    history.Add(record);
  }
  ::_exit(damaged > 255 ? 255 : damaged);
}

TEST(TwoWriters, ConcurrentStartsNeverFindADamagedFile) {
  test::TempDir dir("daub-writers");
  std::vector<pid_t> children;
  for (int id = 0; id < kWriters; ++id) {
    const pid_t child = ::fork();
    if (child == 0) Writer(dir.Path(), id);
    ASSERT_GT(child, 0);
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "a writer died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "starts that found a damaged file";
  }
  for (const auto& entry : fs::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << ": a temporary file left behind";
  }
  // What is there at the end is one writer's whole file.
  Log::SetSink(Log::Sink::None);
  const SettingsStore store(dir.Path());
  EXPECT_EQ(store.GetInt("start", -1), kStartsEach - 1);
  EXPECT_FALSE(store.Unsaved()) << "the last file reads back whole";
  EXPECT_FALSE(MatchHistory(dir / MatchHistory::kFileName).Records().empty());
  Log::SetSink(Log::Sink::Stderr);
}

}  // namespace
}  // namespace daub
