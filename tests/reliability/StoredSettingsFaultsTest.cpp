// The whole game started on a damaged or failing store: a damaged file (garbage, cut short, wrong
// types, huge), a disk that is full or will not rename, a data folder that cannot be written, and
// stored values out of every range the game writes. Each time the game starts, reaches the menu,
// says in its log what happened, keeps the last good values, never overwrites what it set aside,
// and (with values out of range) plays a whole match through the driver without crashing.
#include <climits>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "boot/App.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/support/DriveClient.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextLines.h"

namespace daub {
namespace {

using test::ReadText;
using test::WriteText;

namespace fs = std::filesystem;
using nlohmann::json;

// What a player's store looks like after some play: not the defaults, so that keeping it shows.
const std::string kGoodStore = R"({"format":1,
  "ints":{"Inited":1,"IsHapticEnabled":0,"voiceID":1,"TutorialIsPassed":1,"GameMode":2,"z_game":2},
  "floats":{"MusicVolume":0.25,"SoundVolume":0.5}})";

// A disk that fails in one way from the moment it is switched on.
class FailingDisk : public FileSystem {
 public:
  enum class Fault { None, Full, NoRename };
  Fault fault = Fault::None;
  bool WriteFileSynced(const fs::path& path, const std::string& data) override {
    if (fault == Fault::Full) return false;
    return FileSystem::WriteFileSynced(path, data);
  }
  bool Rename(const fs::path& from, const fs::path& to) override {
    if (fault == Fault::NoRename) return false;
    return FileSystem::Rename(from, to);
  }
};

class StoredSettingsFaults : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetSink(Log::Sink::None);
    observer_ = Log::AddObserver([this](const LogLine& line) {
      if (line.level != LogLevel::Info) warnings.push_back(line.text);
    });
  }
  void TearDown() override {
    Log::RemoveObserver(observer_);
    Log::SetSink(Log::Sink::Stderr);
  }
  fs::path File() const { return dir / "settings.json"; }
  fs::path Backup() const { return dir / "settings.json.bak"; }
  fs::path Aside() const { return dir / "settings.json.damaged-1"; }

  // Starts the game as `daub play` does on the data folder (through `disk` when given) and
  // runs it into the menu and a little beyond.
  std::unique_ptr<App> StartGame(std::shared_ptr<FileSystem> disk = nullptr) {
    App::Config config;
    config.options.dataDir = dir.Path();
    auto app = std::make_unique<App>(std::move(config));
    Engine& engine = app->GetEngine();
    if (disk) engine.SetSettings(std::make_unique<SettingsStore>(dir.Path(), std::move(disk)));
    app->Boot();
    for (int i = 0; i < 300 && engine.ActiveSceneName() != "Menu"; ++i) engine.StepFixed();
    EXPECT_EQ(engine.ActiveSceneName(), "Menu") << "the game starts whatever the store holds";
    for (int i = 0; i < 60; ++i) engine.StepFixed();
    return app;
  }
  bool Warned(const std::string& part) const {
    for (const auto& w : warnings) {
      if (w.find(part) != std::string::npos) return true;
    }
    return false;
  }

  test::TempDir dir{"daub-store-faults"};
  std::vector<std::string> warnings;

 private:
  int observer_ = 0;
};

// A damaged file with the last good one as its backup: the game starts on the backup's values,
// keeps the damaged file aside untouched, and writes a whole file again.
TEST_F(StoredSettingsFaults, DamagedFileStartsTheGameOnTheLastGoodValues) {
  struct Case {
    const char* what;
    std::string content;
  };
  const std::vector<Case> cases{
      {"garbage", "\x89PNG\r\n\x1a\n not settings at all"},
      {"cut short", kGoodStore.substr(0, kGoodStore.size() / 2)},
      {"wrong types",
       R"({"format":1,"ints":{"voiceID":"one","GameMode":[2]},"floats":{"MusicVolume":true}})"},
      {"huge", std::string(3 * 1024 * 1024, '{')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir.Path());
    fs::create_directories(dir.Path());
    warnings.clear();
    WriteText(Backup(), kGoodStore);
    WriteText(File(), c.content);
    {
      auto app = StartGame();
      SettingsStore& store = app->GetEngine().Settings();
      EXPECT_EQ(store.GetInt("voiceID", -1), 1);
      EXPECT_EQ(store.GetFloat("MusicVolume", -1), 0.25f);
      EXPECT_EQ(store.GetInt("IsHapticEnabled", -1), 0) << "start-up writes only what is missing";
      EXPECT_TRUE(Warned("is damaged")) << "the log says what happened";
    }
    EXPECT_EQ(ReadText(Aside()), c.content) << "the damaged file is kept byte for byte";
    SettingsStore again(dir.Path());
    EXPECT_FALSE(again.Unsaved()) << "the file written at the end reads back whole";
    EXPECT_EQ(again.GetInt("voiceID", -1), 1);
  }
}

// A disk that is full, or cannot rename: the game starts, plays on with its values in memory,
// reports the failed write once, and leaves the file on disk as it was.
TEST_F(StoredSettingsFaults, DiskThatCannotBeWrittenLeavesTheFileAsItWas) {
  for (const auto fault : {FailingDisk::Fault::Full, FailingDisk::Fault::NoRename}) {
    SCOPED_TRACE(fault == FailingDisk::Fault::Full ? "full disk" : "failed rename");
    fs::remove_all(dir.Path());
    fs::create_directories(dir.Path());
    warnings.clear();
    WriteText(File(), R"({"format":1,"ints":{"voiceID":1},"floats":{}})");
    const std::string before = ReadText(File());
    auto disk = std::make_shared<FailingDisk>();
    disk->fault = fault;
    {
      auto app = StartGame(disk);
      SettingsStore& store = app->GetEngine().Settings();
      EXPECT_EQ(store.GetInt("voiceID", -1), 1);
      EXPECT_EQ(store.GetFloat("MusicVolume", -1), 1.0f) << "the defaults are there, in memory";
      EXPECT_TRUE(store.Unsaved());
      EXPECT_TRUE(Warned("Could not write stored settings"));
    }
    EXPECT_EQ(ReadText(File()), before);
    for (const auto& entry : fs::directory_iterator(dir.Path()))
      EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(StoredSettingsFaults, DataFolderThatCannotBeMadeIsReportedAndPlayGoesOn) {
  // A plain file where the data folder's parent should be.
  WriteText(dir / "a-file", "x");
  App::Config config;
  config.options.dataDir = dir / "a-file" / "daub";
  App app(std::move(config));
  app.Boot();
  Engine& engine = app.GetEngine();
  for (int i = 0; i < 300 && engine.ActiveSceneName() != "Menu"; ++i) engine.StepFixed();
  EXPECT_EQ(engine.ActiveSceneName(), "Menu");
  EXPECT_EQ(engine.Settings().GetInt("IsHapticEnabled", -1), 1);
  EXPECT_TRUE(Warned("Could not write stored settings"));
}

// ---- stored values out of range, through the whole game ----

class OutOfRangeValues : public ::testing::Test {
 protected:
  json Cmd(const std::string& cmd, json fields = json::object()) {
    return driver->CommandOk(cmd, std::move(fields));
  }
  // Starts the driver on a store holding `store`.
  void StartOn(const json& store) {
    WriteText(dataDir / "settings.json", store.dump());
    test::DriveClient::Options options;
    options.dataDir = dataDir.Path();
    driver = std::make_unique<test::DriveClient>(std::move(options));
  }
  // The menu, its settings panel, then a whole match to the clean-up scene.
  void PlayThrough(bool cash) {
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
    Cmd("step", {{"frames", 2}});
    Cmd("tap", {{"path", "SettingsButton"}});
    Cmd("tap", {{"path", "VoiceNextButton"}});
    Cmd("tap", {{"path", "VoicePrevButton"}});
    Cmd("tap", {{"path", "CloseButton"}});
    Cmd("tap", {{"path", "PlayButton"}});
    while (Cmd("state")["ui"]["tutorialShown"] == true) Cmd("tap", {{"path", "TutorialButton"}});
    Cmd("step", {{"seconds", 1}});
    Cmd("beginMatch", {{"seed", 5}, {"rules", {{"mode", "2Card"}}}, {"cash", cash}});
    ASSERT_EQ(Cmd("until", {{"condition", {{"clockStarted", true}}}, {"maxSeconds", 30}})["met"], true);
    for (const char* path : {"Board_0/Button_0", "Board_0/Button_6", "BingoButton", "SelectBoardButton_1"}) {
      Cmd("step", {{"seconds", 3}});
      driver->Command("tap", {{"path", path}});  // a miss is fine; the game must take it
    }
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Dummy"}}}, {"maxSeconds", 200}})["met"], true);
    const json state = Cmd("state");
    int submissions = 0;
    int handOvers = 0;
    for (const auto& e : state["events"]) {
      if (!e.contains("platform")) continue;
      submissions += e["platform"] == "submitScore";
      handOvers += e["platform"] == "returnToPlatform" || e["platform"] == "displayResults";
    }
    EXPECT_EQ(submissions, 1);
    EXPECT_EQ(handOvers, 1);
    Cmd("exitPlatform");
    ASSERT_EQ(Cmd("until", {{"condition", {{"scene", "Menu"}}}, {"maxSeconds", 2}})["met"], true);
    EXPECT_EQ(driver->Quit(), 0) << "the game is still alive and ends cleanly";
  }

  test::TempDir dataDir{"daub-out-of-range"};
  std::unique_ptr<test::DriveClient> driver;
};

TEST_F(OutOfRangeValues, NeverCrashTheGame) {
  const std::vector<json> stores{
      {{"format", 1},
       {"ints",
        {{"voiceID", 7}, {"GameMode", 99}, {"IsHapticEnabled", 5}, {"TutorialIsPassed", 7}, {"z_game", 99}}},
       {"floats", {{"MusicVolume", -3.0}, {"SoundVolume", 7.5}}}},
      {{"format", 1},
       {"ints", {{"voiceID", INT_MIN}, {"GameMode", -1}, {"IsHapticEnabled", -1}, {"z_game", INT_MAX}}},
       {"floats", {{"MusicVolume", "NaN"}, {"SoundVolume", "-Infinity"}}}},
      {{"format", 1},
       {"ints",
        {{"voiceID", INT_MAX},
         {"GameMode", 0},
         {"z_game", INT_MIN},
         {"SavedFoundBingoPatternsForBoard_0", 12}}},
       {"floats", {{"MusicVolume", 3.4e38}, {"SoundVolume", "Infinity"}, {"voiceID2", 1.0}}}},
  };
  for (std::size_t i = 0; i < stores.size(); ++i) {
    for (const bool cash : {true, false}) {
      SCOPED_TRACE(::testing::Message() << "store " << i << (cash ? ", cash" : ", not cash"));
      StartOn(stores[i]);
      PlayThrough(cash);
    }
  }
}

}  // namespace
}  // namespace daub
