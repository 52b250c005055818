/*
 * Checks the way from a cold start to the menu: which preferences start-up writes, which it leaves
 * alone, when the music begins and which scenes are loaded in what order. Preferences have to be
 * prepared before the boot or scene load, since start-up reads and completes them there. Scenes
 * opened without the audio object are led through Init first, and that object then lives on and
 * prevents a second detour.
 */
#include <filesystem>
#include <fstream>

#include "FrontFixture.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"

namespace daub::testing {
namespace {

class Startup : public FrontFixture {
 protected:
  // Drains the event queue, so each call lists the scenes loaded since the previous one, in
  // loading order.
  std::vector<std::string> SceneLoads() {
    std::vector<std::string> out;
    for (const auto& e : Only(TakeEvents(), "scene")) out.push_back(e["scene"]);
    return out;
  }
};

class TempFolder {
 public:
  // mkdtemp replaces the six X characters inside the string itself, so the pattern must be
  // writable, and creates a new folder with a unique name.
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "daub-front-XXXXXX").string();
    path = mkdtemp(pattern.data());
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

TEST_F(Startup, FreshDataFolderEndsWithExactlyTheFirstRunKeys) {
  TempFolder folder;
  // The store on disk must be in place before booting, so that the defaults are written to this
  // folder.
  UseStore(std::make_unique<SettingsStore>(folder.path));
  BootToMenu();
  const std::map<std::string, SettingsStore::Value> expected{
      {"Inited", 1}, {"IsHapticEnabled", 1}, {"MusicVolume", 1.0f}, {"SoundVolume", 1.0f}, {"voiceID", 0}};
  // Comparing the complete map also catches a key too many, not only a missing or wrong one.
  EXPECT_EQ(Prefs().All(), expected);
  // And they reached the disk: a new store of the same folder reads them back.
  SettingsStore reread(folder.path);
  EXPECT_EQ(reread.All(), expected);
  EXPECT_TRUE(LogHas("<b>Init</b>"));
  EXPECT_TRUE(LogHas("Game is Inited!"));
}

TEST_F(Startup, StoredValuesAreKeptAsTheyAre) {
  Prefs().SetFloat("MusicVolume", 0.0f);
  Prefs().SetFloat("SoundVolume", 0.4f);
  Prefs().SetInt("IsHapticEnabled", 0);
  Prefs().SetInt("voiceID", 1);
  Prefs().SetInt("Inited", 1);
  Prefs().SetInt("TutorialIsPassed", 1);
  Prefs().SetInt(AudioManager::kMusicToggleKey, 0);
  // The copy is made after the last preparation and before booting, so any key that start-up adds
  // or changes shows up as a difference.
  const auto before = Prefs().All();
  BootToMenu();
  EXPECT_EQ(Prefs().All(), before);
  EXPECT_FALSE(AudioManager::globalMusicState) << "the stored music toggle, not the slider, says off";
  EXPECT_TRUE(AudioManager::globalSoundState);
  EXPECT_TRUE(LogHas("globalMusicState: False"));
  EXPECT_TRUE(LogHas("globalSoundState: True"));
  EXPECT_FALSE(LogHas("Game is Inited!"));
}

TEST_F(Startup, InitPlaysTheMenuMusicAndLeadsToTheMenuAfterATenthOfASecond) {
  engine.LoadScene("Init");
  Step();
  EXPECT_EQ(engine.ActiveSceneName(), "Init");
  Step();  // the audio object's first frame
  const auto plays = audio->Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].clip, "music/0");
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FLOAT_EQ(plays[0].volume, 1.0f);
  // The two waits bracket the delay: after the first the scene is still Init, and after 0.05 s
  // more it must be Menu.
  StepSeconds(0.08f);
  EXPECT_EQ(engine.ActiveSceneName(), "Init");
  StepSeconds(0.05f);
  EXPECT_EQ(engine.ActiveSceneName(), "Menu");
  // The audio object lives on with its music; it is the only one.
  EXPECT_EQ(engine.FindObjectsWithTag("AudioManager").size(), 1u);
  ASSERT_NE(AudioManager::instance, nullptr);
  EXPECT_EQ(audio->Plays().size(), 1u) << "the menu does not restart the music";
}

TEST_F(Startup, OpeningTheMenuFirstGoesThroughInitAndBack) {
  engine.LoadScene("Menu");
  Step();
  EXPECT_EQ(engine.ActiveSceneName(), "Menu");
  ASSERT_TRUE(StepUntilScene("Menu"));
  EXPECT_EQ(SceneLoads(), (std::vector<std::string>{"Menu", "Init", "Menu"}));
  EXPECT_TRUE(Prefs().HasKey("IsHapticEnabled")) << "start-up wrote its defaults on the way";
  // Once the audio object exists, opening the menu again stays there.
  engine.LoadScene("Menu");
  // Half a second is several times the delay in Init, so a detour would have shown itself by now.
  StepSeconds(0.5f);
  EXPECT_EQ(SceneLoads(), (std::vector<std::string>{"Menu"}));
}

TEST_F(Startup, OpeningTheGameFirstAlsoGoesThroughInit) {
  engine.LoadScene("Game");
  ASSERT_TRUE(StepUntilScene("Menu"));
  // Game is not resumed after the detour; start-up ends in the menu whichever scene was opened
  // first.
  EXPECT_EQ(SceneLoads(), (std::vector<std::string>{"Game", "Init", "Menu"}));
}

}  // namespace
}  // namespace daub::testing
