/*
 * Operates the open settings panel as a player would and checks four places where a change must
 * arrive: the stored preferences, the controller's static values, the widgets, and the recorded
 * audio and vibration devices. The fixture boots to the menu and opens the panel, so each of its
 * tests starts with a visible panel and an empty event queue. The panel reads stored values and
 * the device's ability to vibrate when it opens, which is why several tests close it, change
 * something and open it again. The last test uses a bare engine instead, to look at vibration
 * before a panel has existed.
 */
#include <cmath>
#include <map>

#include "FrontFixture.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "frontend/SettingsPanelController.h"
#include "presentation/AudioManager.h"
#include "presentation/Vibration.h"

namespace daub::testing {
namespace {

class Settings : public FrontFixture {
 protected:
  void SetUp() override {
    BootToMenu();
    Tap("SettingsButton");
    ASSERT_TRUE(IsShown("SettingsPanel"));
    // Opening the panel plays a sound of its own; it is dropped so that tests see only what their
    // own actions cause.
    TakeEvents();
  }
  // The path must name an object that carries a slider, since the result is dereferenced without a
  // check.
  Slider& SliderAt(const std::string& path) { return *At(path).GetComponent<Slider>(); }
  // The last volume the device was told for the music voice.
  float LiveMusicVolume() const {
    // Reads the records from oldest to newest and lets later ones overwrite earlier ones. Only
    // looped plays count as music, so one-shot effects do not disturb the result: a looped play at
    // 1.0 followed by a volume change to 0.25 gives 0.25. With no such record the answer is -1.
    float v = -1;
    for (const auto& r : audio->Records()) {
      if (r.op == "play" && r.loop) v = r.volume;
      if (r.op == "volume") v = r.volume;
    }
    return v;
  }
  // The whole queue is emptied, including events with other keys. A test that needs two kinds from
  // the same action has to take the events once and filter them twice.
  std::vector<nlohmann::json> Events(const std::string& key) { return Only(TakeEvents(), key); }
};

TEST_F(Settings, SlidersStoreAtOnceAndTheMusicFollowsLive) {
  SliderAt("MusicSlider").SetValue(0.25f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("MusicVolume", -1), 0.25f);
  EXPECT_FLOAT_EQ(LiveMusicVolume(), 0.25f);
  SliderAt("SoundSlider").SetValue(0.5f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("SoundVolume", -1), 0.5f);
  // Any button with a click would do here; the tap exists to make an effect sound whose volume can
  // be read.
  Tap("VoiceNextButton");
  const auto sounds = Events("sound");
  ASSERT_FALSE(sounds.empty());
  EXPECT_FLOAT_EQ(sounds[0]["volume"].get<float>(), 0.5f) << "effects read the new volume at once";
  EXPECT_FLOAT_EQ(OneShots().back().volume, 0.5f);
}

TEST_F(Settings, TappingASliderTrackSetsItWhereTheFingerIs) {
  const Screen& screen = engine.GetScreen();
  // The slider's place depends on the screen size, so the tap point is worked out from its
  // laid-out rectangle: three quarters along its width, halfway up its height.
  const Rect r = UiLayout::ScreenRect(At("MusicSlider"), static_cast<float>(screen.width),
                                      static_cast<float>(screen.height));
  engine.Input().DispatchTap({r.x + r.width * 0.75f, r.y + r.height * 0.5f});
  EXPECT_NEAR(Prefs().GetFloat("MusicVolume", -1), 0.75f, 1e-3);
}

TEST_F(Settings, UpdateMusicVolumeIsLiveButNotStoredAndTheNextTrackUsesTheStoredVolume) {
  // The stored value is set apart from the live one to tell them apart: the live change to 0.1
  // reaches the device only, and the next track starts at 0.6 again.
  Prefs().SetFloat("MusicVolume", 0.6f);
  AudioManager::instance->UpdateMusicVolume(0.1f);
  EXPECT_FLOAT_EQ(LiveMusicVolume(), 0.1f);
  EXPECT_FLOAT_EQ(Prefs().GetFloat("MusicVolume", -1), 0.6f);
  AudioManager::instance->PlayMusic(2);
  EXPECT_EQ(audio->Plays().back().clip, "music/2");
  EXPECT_FLOAT_EQ(audio->Plays().back().volume, 0.6f);
}

TEST_F(Settings, OpeningShowsTheStoredValuesAndKeepsASliderWhoseKeyIsMissing) {
  // Moves the slider without running its change handler, so 0.3 exists only in the widget. Once
  // the key is deleted, the panel has nothing to load and must leave the slider where it is.
  SliderAt("MusicSlider").SetValueWithoutNotify(0.3f);
  Tap("CloseButton");
  Prefs().DeleteKey("MusicVolume");
  Prefs().SetFloat("SoundVolume", 0.2f);
  Prefs().SetInt("voiceID", 1);
  Prefs().SetInt("IsHapticEnabled", 0);
  Tap("SettingsButton");
  EXPECT_FLOAT_EQ(SliderAt("MusicSlider").Value(), 0.3f);
  EXPECT_FLOAT_EQ(SliderAt("SoundSlider").Value(), 0.2f);
  EXPECT_EQ(TextOf("VoiceLabel"), "Nora");
  EXPECT_EQ(At("HapticButton").GetComponent<Image>()->Sprite(), "haptic/off");
  EXPECT_EQ(SettingsPanelController::isHapticFeedbackEnabled, 0);
  EXPECT_FALSE(Prefs().HasKey("MusicVolume")) << "showing the panel stores nothing";
}

TEST_F(Settings, HapticsOffSilencesEveryVibrationAndOnGivesOneSample) {
  ASSERT_EQ(SettingsPanelController::isHapticFeedbackEnabled, 1) << "loaded from the first-run default";
  Tap("HapticButton");
  EXPECT_EQ(Prefs().GetInt("IsHapticEnabled", -1), 0);
  EXPECT_EQ(At("HapticButton").GetComponent<Image>()->Sprite(), "haptic/off");
  // With haptics off, a request of any of these three strengths must stop before the device, so
  // the recorder stays empty.
  for (int ms :
       {Vibration::smallVibrationForce, Vibration::mediumVibrationForce, Vibration::HighVibrationForce}) {
    Vibration::Vibrate(ms);
  }
  EXPECT_TRUE(vibration->Calls().empty());
  // Switching back on gives a single vibration of 80 as a sample. The small strength requested
  // afterwards adds 45, which shows that requests pass through again.
  Tap("HapticButton");
  EXPECT_EQ(vibration->Calls(), (std::vector<int>{80}));
  EXPECT_EQ(Prefs().GetInt("IsHapticEnabled", -1), 1);
  EXPECT_EQ(At("HapticButton").GetComponent<Image>()->Sprite(), "haptic/on");
  Vibration::Vibrate(Vibration::smallVibrationForce);
  EXPECT_EQ(vibration->Calls(), (std::vector<int>{80, 45}));
  // Vibrations refused while haptics were off left no event either; the queue holds just the two
  // that reached the device.
  EXPECT_EQ(Events("vibrate"), (std::vector<nlohmann::json>{{{"vibrate", 80}}, {{"vibrate", 45}}}));
}

// A motor the page has when its browser has no vibration API.
class NoMotor : public VibrationDevice {
 public:
  void Vibrate(int) override { ADD_FAILURE() << "a device that cannot vibrate was asked to"; }
  bool CanVibrate() const override { return false; }
};

TEST_F(Settings, TheVibrationSwitchIsShownOnlyWhereTheDeviceCanVibrate) {
  EXPECT_TRUE(IsShown("HapticButton"));
  EXPECT_TRUE(IsShown("HapticLabel"));
  // From here the recorder passes on the answer of a device that cannot vibrate. The open panel is
  // not expected to notice, so it is closed and opened again to make it ask.
  vibration->ForwardTo(std::make_unique<NoMotor>());
  Tap("CloseButton");
  Tap("SettingsButton");
  ASSERT_TRUE(IsShown("SettingsPanel"));
  EXPECT_FALSE(IsShown("HapticButton"));
  EXPECT_FALSE(IsShown("HapticLabel"));
  EXPECT_TRUE(IsShown("MusicSlider")) << "the rest of the panel stays";

  // Forwarding to nothing gives the recorder its own answer back, and the switch returns at the
  // next opening.
  vibration->ForwardTo(nullptr);
  Tap("CloseButton");
  Tap("SettingsButton");
  EXPECT_TRUE(IsShown("HapticButton"));
  EXPECT_TRUE(IsShown("HapticLabel"));
}

// Without the switch its row is not left empty: what lies under it moves up by one row, the
// backdrop ends that much higher, and what lies above stays put.
TEST_F(Settings, WithoutTheVibrationSwitchTheRowsUnderItMoveUpByItsRow) {
  const std::vector<std::string> above = {"CloseButton", "MusicSlider", "SoundSlider"};
  const std::vector<std::string> under = {"VoiceTitle", "VoicePrevButton", "VoiceLabel", "VoiceNextButton",
                                          "HowToPlayButton"};
  // Measures anew on each call, because the same object is compared before and after the layout
  // changes.
  auto rect = [this](const std::string& path) {
    const Screen& screen = engine.GetScreen();
    return UiLayout::ScreenRect(At(path), static_cast<float>(screen.width),
                                static_cast<float>(screen.height));
  };
  auto centreY = [&](const std::string& path) { return rect(path).Center().y; };
  std::map<std::string, float> shown;
  for (const auto& name : above) shown[name] = centreY(name);
  for (const auto& name : under) shown[name] = centreY(name);
  const Rect backdrop = rect("SettingsPanel/SafeArea/Card/Backdrop");
  // The switch's row: from the switch's centre to the voice title's.
  const float row = shown["VoiceTitle"] - centreY("HapticButton");
  // Guards the comparisons below: with a row of about zero they would pass even if nothing moved.
  ASSERT_GT(std::abs(row), 10.0f);

  vibration->ForwardTo(std::make_unique<NoMotor>());
  Tap("CloseButton");
  Tap("SettingsButton");
  ASSERT_FALSE(IsShown("HapticButton"));
  for (const auto& name : above) EXPECT_FLOAT_EQ(centreY(name), shown[name]) << name;
  for (const auto& name : under) EXPECT_NEAR(centreY(name), shown[name] - row, 0.01f) << name;
  const Rect raised = rect("SettingsPanel/SafeArea/Card/Backdrop");
  EXPECT_NEAR(raised.height, backdrop.height - std::abs(row), 0.01f);
  // The top edge is r.y when y grows downwards and r.y + r.height when it grows upwards; the sign
  // of the row tells which.
  auto top = [row](const Rect& r) { return row > 0 ? r.y : r.y + r.height; };  // the side the title is on
  EXPECT_NEAR(top(raised), top(backdrop), 0.01f);
  EXPECT_EQ(Tap("VoiceNextButton"), "VoiceNextButton") << "a moved button takes its taps where it is drawn";

  vibration->ForwardTo(nullptr);
  Tap("CloseButton");
  Tap("SettingsButton");
  ASSERT_TRUE(IsShown("HapticButton"));
  for (const auto& name : under) EXPECT_FLOAT_EQ(centreY(name), shown[name]) << name << " back in its place";
}

TEST_F(Settings, VoiceButtonsSwitchVoiceAndPreviewIt) {
  struct Case {
    const char* button;
    int voice;
    int taunt;
    const char* name;
  };
  // The cases run in order on one panel, each starting from the voice the last one left. With two
  // voices, both directions wrap: next goes 0, 1, 0 and previous goes 0, 1, 0 again.
  const Case cases[] = {{"VoiceNextButton", 1, 0, "Nora"},
                        {"VoiceNextButton", 0, 1, "Leo"},
                        {"VoicePrevButton", 1, 0, "Nora"},
                        {"VoicePrevButton", 0, 1, "Leo"}};
  for (const Case& c : cases) {
    Tap(c.button);
    EXPECT_EQ(Prefs().GetInt("voiceID", -1), c.voice) << c.button;
    EXPECT_EQ(SettingsPanelController::voiceID, c.voice);
    EXPECT_EQ(TextOf("VoiceLabel"), c.name);
    // Taken once and filtered twice, since a second take would find the queue empty.
    const auto events = TakeEvents();
    EXPECT_EQ(Only(events, "sound"), (std::vector<nlohmann::json>{{{"sound", 0}, {"volume", 1.0}}}));
    EXPECT_EQ(Only(events, "taunt"), (std::vector<nlohmann::json>{{{"taunt", c.taunt}, {"volume", 1.0}}}));
  }
}

TEST(HapticFlag, BeforeAnyPanelWasEnabledNothingVibrates) {
  Engine engine;
  auto motor = std::make_unique<RecordingVibration>();
  // Ownership moves to the installed device, so this pointer may be used only until another device
  // is installed at the end of the test.
  RecordingVibration* recorder = motor.get();
  VibrationDevice::Install(std::move(motor));
  // The flag is static and may still be set by an earlier test in the same process. The stored
  // preference of 1 below must not be enough to switch vibration on, because no panel has loaded
  // it.
  Vibration::isEnabled = false;
  engine.Settings().SetInt("IsHapticEnabled", 1);
  Vibration::Vibrate(Vibration::HighVibrationForce);
  EXPECT_TRUE(recorder->Calls().empty());
  VibrationDevice::Install(nullptr);
}

}  // namespace
}  // namespace daub::testing
