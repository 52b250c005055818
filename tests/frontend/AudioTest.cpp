/*
 * Checks what is heard and shown for sound effects, spoken numbers, the audio toggles and the
 * themes. Tests store preferences, call the players through their static instances, and compare
 * the recorded one-shots and events with what the settings should allow. Booting to the menu
 * brings up the audio object that theme music needs; one test leaves it out to show that themes
 * still draw. Theme controllers are built on an inactive object, because activating it is what
 * draws the theme.
 */
#include <optional>

#include <fmt/format.h>

#include "FrontFixture.h"
#include "presentation/AudioButtonStateController.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/ThemeController.h"
#include "presentation/VoiceController.h"
#include "scenes/front/SceneContent.h"

namespace daub::testing {
namespace {

class Audio : public FrontFixture {
 protected:
  // Effects and the caller on one object, as a game scene has them.
  void MakePlayers() {
    SceneObject& o = engine.CreateObject("Players");
    o.AddComponent<AudioSource>();
    auto& sfx = o.AddComponent<SfxPlayer>();
    // The players index into these lists, so they must be filled before anything is played.
    sfx.availableSfx = content::SoundEffects();
    sfx.availableTaunts = content::Taunts();
    auto& voice = o.AddComponent<VoiceController>();
    voice.availableSfx = content::SoundEffects();
    voice.availableMaleVoice = content::Voice("male");
    voice.availableFemaleVoice = content::Voice("female");
  }
  // Returns the clip names in playing order, for tests that don't care about volume.
  std::vector<std::string> OneShotClips() {
    std::vector<std::string> out;
    for (const auto& r : OneShots()) out.push_back(r.clip);
    return out;
  }
};

TEST_F(Audio, EffectsAndTauntsPlayOnceAtTheStoredSoundVolume) {
  MakePlayers();
  // A missing volume reads as 0, yet the effect is still played and recorded. That differs from a
  // toggle that is off, which records nothing.
  SfxPlayer::instance->PlaySfx(13);  // no stored volume: silent
  Prefs().SetFloat("SoundVolume", 0.7f);
  SfxPlayer::instance->PlaySfx(13);
  SfxPlayer::instance->PlayTaunt(5);
  SfxPlayer::instance->PlaySfx(34);  // no such effect: skipped
  const auto shots = OneShots();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0].clip, "sfx/13");
  EXPECT_FLOAT_EQ(shots[0].volume, 0.0f);
  EXPECT_FLOAT_EQ(shots[1].volume, 0.7f);
  EXPECT_EQ(shots[2].clip, "taunt/5");
  // JSON numbers are stored as double, and 0.7f widened to double is about 0.69999999, not 0.7.
  // The float literal is needed for the comparison to be exact.
  const std::vector<nlohmann::json> expected{
      {{"sound", 13}, {"volume", 0.0}}, {{"sound", 13}, {"volume", 0.7f}}, {{"taunt", 5}, {"volume", 0.7f}}};
  EXPECT_EQ(TakeEvents(), expected);
}

// The index is one less than the spoken number, so 74 speaks 75. The male set speaks until the
// test stores a set; both 1 and 7 select the female one, so an unfamiliar id falls to her instead
// of failing.
TEST_F(Audio, NumberVoiceFollowsTheStoredVoiceSet) {
  BootToMenu();
  MakePlayers();
  VoiceController::instance->PlayNumberVoice(0);  // the number 1
  Prefs().SetInt("voiceID", 1);
  VoiceController::instance->PlayNumberVoice(74);  // the number 75
  Prefs().SetInt("voiceID", 7);
  VoiceController::instance->PlayNumberVoice(30);
  EXPECT_EQ(OneShotClips(), (std::vector<std::string>{"voice/male/0", "voice/female/74", "voice/female/30"}));
  const auto voices = Only(TakeEvents(), "voice");
  EXPECT_EQ(voices, (std::vector<nlohmann::json>{{{"voice", 0}, {"set", "male"}},
                                                 {{"voice", 74}, {"set", "female"}},
                                                 {{"voice", 30}, {"set", "female"}}}));
}

// Sound Off is silent whatever the slider; Sound On plays at the slider's volume, the caller too.
TEST_F(Audio, SoundToggleSilencesEffectsAndTheCallerWhateverTheSlider) {
  struct Case {
    // Empty is kept apart from 0 because a toggle that was never pressed counts as on.
    std::optional<int> toggle;  // stored toggle; none: never pressed
    float slider;
    bool heard;
  };
  const std::vector<Case> cases{
      {std::nullopt, 0.8f, true}, {1, 0.8f, true}, {0, 0.8f, false}, {0, 1.0f, false}, {1, 0.3f, true}};
  Prefs().SetInt("Inited", 1);
  BootToMenu();
  MakePlayers();
  for (const Case& c : cases) {
    if (c.toggle) {
      Prefs().SetInt(content::kSoundToggleKey, *c.toggle);
    } else {
      // Deleting the key restores the never-pressed state whatever an earlier case stored, so the
      // cases can be reordered.
      Prefs().DeleteKey(content::kSoundToggleKey);
    }
    Prefs().SetFloat("SoundVolume", c.slider);
    // The device keeps every one-shot of the test, so the count so far marks where this case's own
    // records begin.
    const std::size_t before = OneShots().size();
    VoiceController::instance->PlayNumberVoice(4);
    VoiceController::instance->PlaySfx(2);
    SfxPlayer::instance->PlaySfx(15);
    SfxPlayer::instance->PlayTaunt(6);
    const auto all = OneShots();
    const std::vector<RecordingAudioDevice::Record> shots(all.begin() + static_cast<std::ptrdiff_t>(before),
                                                          all.end());
    const std::string what = fmt::format("toggle {} slider {}", c.toggle.value_or(-1), c.slider);
    // Off means that nothing is played at all, not that clips play at volume 0, so the list must
    // be empty even with the slider at 1.0.
    if (!c.heard) {
      EXPECT_TRUE(shots.empty()) << what;
      continue;
    }
    // One record for each of the four calls above, two from the caller and two from the effects
    // player. A wrong count ends the test here.
    ASSERT_EQ(shots.size(), 4u) << what;
    for (const auto& shot : shots) EXPECT_FLOAT_EQ(shot.volume, c.slider) << what << " " << shot.clip;
  }
}

TEST_F(Audio, ToggleButtonWithoutAStoredKeyStartsOnAndStoresEachPress) {
  BootToMenu();
  auto* toggle = At("MusicToggle").GetComponent<AudioButtonStateController>();
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->currentState, 1);
  EXPECT_EQ(TextOf("MusicToggle/State"), "On");
  EXPECT_EQ(At("MusicToggle").GetComponent<Image>()->Sprite(), "audio/music/on");
  EXPECT_FALSE(Prefs().HasKey(content::kMusicToggleKey)) << "its first frame only reads";
  // The flag is static and may hold a value from an earlier test, so only its change is checked,
  // not a fixed state.
  const bool musicFlag = AudioManager::globalMusicState;
  Tap("MusicToggle");
  // The fallback of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(Prefs().GetInt(content::kMusicToggleKey, -1), 0);
  EXPECT_EQ(TextOf("MusicToggle/State"), "Off");
  EXPECT_EQ(At("MusicToggle").GetComponent<Image>()->Sprite(), "audio/music/off");
  EXPECT_NE(AudioManager::globalMusicState, musicFlag);
  // The two toggles keep separate keys.
  EXPECT_FALSE(Prefs().HasKey(content::kSoundToggleKey));
  const bool soundFlag = AudioManager::globalSoundState;
  Tap("SoundToggle");
  EXPECT_EQ(Prefs().GetInt(content::kSoundToggleKey, -1), 0);
  // Each toggle shows its own picture: a speaker for sound, a note for music.
  EXPECT_EQ(At("SoundToggle").GetComponent<Image>()->Sprite(), "audio/off");
  EXPECT_NE(AudioManager::globalSoundState, soundFlag);
}

TEST_F(Audio, ToggleWithoutPictureOrLabelStillFlipsAndStores) {
  auto& toggle = engine.CreateObject("Bare").AddComponent<AudioButtonStateController>();
  // Set before the step below, because the controller reads its stored state in its first frame.
  // The stored 0 gives state 0, and one press then stores 1.
  toggle.prefsCode = "BareToggle";
  Prefs().SetInt("BareToggle", 0);
  Step();
  EXPECT_EQ(toggle.currentState, 0);
  toggle.ChangeButtonState();
  EXPECT_EQ(Prefs().GetInt("BareToggle", -1), 1);
}

class Themes : public FrontFixture {
 protected:
  // The object stays inactive until the caller activates it, so the lists and pictures are in
  // place when the theme is drawn. Without images the picture pointers are left alone, and drawing
  // must cope with that.
  ThemeController& MakeTheme(bool withImages) {
    SceneObject& o = engine.CreateObject("Theme");
    o.SetActive(false);
    auto& theme = o.AddComponent<ThemeController>();
    if (withImages) {
      theme.mainBackground = &engine.CreateObject("Main", &o).AddComponent<Image>();
      theme.introBackground = &engine.CreateObject("Intro", &o).AddComponent<Image>();
      theme.gameoverBackground = &engine.CreateObject("Gameover", &o).AddComponent<Image>();
      theme.introMascot = &engine.CreateObject("Mascot", &o).AddComponent<Image>();
      theme.introThemeName = &engine.CreateObject("Name", &o).AddComponent<Text>();
    }
    // The four lists run in parallel: the same index in each describes one theme, so they must be
    // filled together and in the same order.
    for (const auto& t : content::Themes()) {
      theme.availableThemeNames.push_back(t.name);
      theme.availableBackgrounds.push_back(t.background);
      theme.availableIntroBackgrounds.push_back(t.intro);
      theme.availableMascots.push_back(t.mascot);
    }
    return theme;
  }
};

TEST_F(Themes, DrawnThemeShowsItsPicturesAndStartsItsMusicUnmuted) {
  BootToMenu();
  // Starting from mute makes the unmuted check at the end prove that drawing the theme lifted it.
  AudioManager::instance->MuteAudio();  // as the hand-over leaves it
  ThemeController& theme = MakeTheme(true);
  theme.Object().SetActive(true);
  // The draw is random, so the test reads back the chosen id, checks its range and only then uses
  // it to look up the expected pictures.
  const int k = ThemeController::randomBackgroundID;
  ASSERT_GE(k, 0);
  ASSERT_LT(k, static_cast<int>(content::Themes().size()));
  const content::Theme& expected = content::Themes()[static_cast<std::size_t>(k)];
  EXPECT_EQ(theme.mainBackground->Sprite(), expected.background);
  EXPECT_EQ(theme.introBackground->Sprite(), expected.intro);
  EXPECT_EQ(theme.gameoverBackground->Sprite(), expected.intro)
      << "the game-over screen uses the intro picture";
  EXPECT_EQ(theme.introMascot->Sprite(), expected.mascot);
  EXPECT_EQ(theme.introThemeName->Content(), expected.name);
  EXPECT_EQ(theme.GetThemeName(), expected.name);
  // Only the last play is compared, since booting to the menu may have started music of its own.
  EXPECT_EQ(audio->Plays().back().clip, "music/" + std::to_string(expected.musicTrack));
  EXPECT_TRUE(audio->Plays().back().loop);
  EXPECT_FALSE(AudioManager::instance->GetComponent<AudioSource>()->Mute());
  EXPECT_EQ(Only(TakeEvents(), "music").back(), (nlohmann::json{{"music", expected.musicTrack}}));
}

TEST_F(Themes, EveryThemeCanBeDrawn) {
  // Repeated ids count once: draws of 2, 0 and 2 give a size of two. The size matches the number
  // of themes only when none was left out.
  std::set<int> seen;
  for (int i = 0; i < 60; ++i) {
    MakeTheme(false).Object().SetActive(true);
    seen.insert(ThemeController::randomBackgroundID);
  }
  EXPECT_EQ(seen.size(), content::Themes().size());
}

// There is no boot to the menu here, so the theme finds no audio manager and must skip its music
// without giving up on the pictures.
TEST_F(Themes, WithoutTheAudioObjectThePicturesShowAndTheMusicIsLeftAlone) {
  ThemeController& theme = MakeTheme(true);
  theme.Object().SetActive(true);
  EXPECT_FALSE(theme.mainBackground->Sprite().empty());
  EXPECT_TRUE(audio->Plays().empty());
}

}  // namespace
}  // namespace daub::testing
