#include "scenes/front/FrontScenes.h"

#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "frontend/InitLoader.h"
#include "frontend/InitManager.h"
#include "frontend/MenuController.h"
#include "frontend/SettingsPanelController.h"
#include "frontend/SettingsShortcut.h"
#include "frontend/TutorialController.h"
#include "presentation/AudioButtonStateController.h"
#include "presentation/AudioManager.h"
#include "presentation/SfxPlayer.h"
#include "scenes/CanvasFit.h"
#include "scenes/TurnUprightNotice.h"
#include "scenes/front/SceneContent.h"
#include "scenes/front/SettingsPanelBuilder.h"
#include "scenes/front/TutorialPanelBuilder.h"
#include "ui/SafeAreaLayer.h"
#include "ui/SceneKit.h"

namespace daub {

using namespace kit;
using namespace palette;

namespace {

SceneObject& MakeCanvas(Engine& engine) {
  SceneObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  CanvasFit::Apply(canvas.AddComponent<CanvasScaler>(), engine.GetScreen());
  return canvas;
}

// Fades and shrinks the menu's buttons away, then switches them off.
AnimationClip HideEverything() {
  using P = AnimationTrack::Property;
  AnimationClip clip;
  clip.duration = MenuController::kHideButtonsSeconds;
  clip.tracks.push_back({P::Alpha, {{0, 1}, {clip.duration, 0}}});
  clip.tracks.push_back({P::Scale, {{0, 1}, {clip.duration, 0.85f}}});
  clip.tracks.push_back({P::Active, {{0, 1}, {clip.duration * 0.99f, 1}, {clip.duration, 0}}});
  return clip;
}

void MakeAudioToggle(Engine& engine, SceneObject& parent, const std::string& name, Vec2 position,
                     const std::string& key, bool music) {
  // Music wears a note, sound a speaker: side by side they must not look like one button twice.
  const std::string off = music ? "audio/music/off" : "audio/off";
  const std::string on = music ? "audio/music/on" : "audio/on";
  Button& button = MakeButton(engine, name, parent, position, {130, 130}, on, kWhite);
  MakeLabel(engine, "Caption", button.Object(), {0, -95}, {200, 50}, music ? "Music" : "Sound", 34, kSeaInk);
  auto& toggle = button.Object().AddComponent<AudioButtonStateController>();
  toggle.availableStates = {off, on};
  toggle.buttonImage = &button.Object();
  toggle.labelTextUI =
      &MakeLabel(engine, "State", button.Object(), {0, -140}, {200, 50}, "On", 34, kSeaInk, true);
  toggle.prefsCode = key;
  button.AddListener([t = Handle<AudioButtonStateController>(&toggle), music] {
    AudioButtonStateController* state = t.Get();
    if (state == nullptr) return;
    state->ChangeButtonState();
    if (!music) {
      state->ChangeSoundState();
      return;
    }
    state->ChangeMusicState();
    // The player hears the music toggle at once.
    if (AudioManager::instance != nullptr) {
      state->currentState == 0 ? AudioManager::instance->MuteAudio() : AudioManager::instance->UnMuteAudio();
    }
  });
}

}  // namespace

void BuildInitScene(Engine& engine) {
  SceneObject& audio = engine.CreateObject("AudioManager");
  audio.SetTag("AudioManager");
  audio.AddComponent<AudioSource>();
  audio.AddComponent<AudioManager>().availableBgms = content::MusicTracks();

  SceneObject& canvas = MakeCanvas(engine);
  AddImage(Stretch(engine, "Background", canvas), "", kNightInk);
  MakeLabel(engine, "Title", canvas, {0, 120}, {900, 220}, "DAUB", 180, kOrange, true);

  engine.CreateObject("InitManager").AddComponent<InitManager>();
}

void BuildMenuScene(Engine& engine) {
  engine.CreateObject("InitLoader").AddComponent<InitLoader>();
  SceneObject& sfx = engine.CreateObject("SfxPlayer");
  sfx.AddComponent<AudioSource>();
  auto& player = sfx.AddComponent<SfxPlayer>();
  player.availableSfx = content::SoundEffects();
  player.availableTaunts = content::Taunts();

  SceneObject& canvas = MakeCanvas(engine);
  AddImage(Stretch(engine, "Background", canvas), "theme/0/background", kWhite);
  // The sea floor along the bottom edge: tall phones show more sea below the buttons.
  SceneObject& seabed = engine.CreateObject("Seabed", &canvas);
  seabed.EditRect()->anchorMin = {0, 0};
  seabed.EditRect()->anchorMax = {1, 0};
  seabed.EditRect()->pivot = {0.5f, 0};
  seabed.EditRect()->sizeDelta = {0, 600};  // the picture is 1080 x 600 units
  AddImage(seabed, "menu/seabed", kWhite, false);
  // Every control keeps clear of a notch; the sky and the sea floor run under it.
  SceneObject& safe = SafeAreaLayer::Create(engine, canvas).Object();
  MakeLabel(engine, "Title", safe, {0, 560}, {900, 220}, "DAUB", 180, kOrange, true);
  MakeLabel(engine, "Subtitle", safe, {0, 420}, {900, 80}, "Bingo against the clock", 52, kSeaInk, true);
  AddImage(Centered(engine, "Mascot", safe, {0, 110}, {420, 420}), "theme/0/mascot", kWhite, false);

  SceneObject& holder = Stretch(engine, "ButtonHolder", safe);
  holder.AddComponent<Animator>().states["HideEverything"] = HideEverything();
  Button& play =
      MakeButton(engine, "PlayButton", holder, {0, -220}, {640, 180}, "ui/button", kOrange, "PLAY", 80);
  Button& mode1 = MakeButton(engine, "PlayModeButton_1", holder, {-170, -440}, {300, 140}, "ui/button", kBlue,
                             "1 CARD", 50);
  Button& mode2 = MakeButton(engine, "PlayModeButton_2", holder, {170, -440}, {300, 140}, "ui/button", kBlue,
                             "2 CARDS", 50);
  Button& settings =
      MakeButton(engine, "SettingsButton", holder, {430, 850}, {140, 140}, "icon/settings", kWhite);
  MakeAudioToggle(engine, holder, "MusicToggle", {-430, 850}, content::kMusicToggleKey, true);
  MakeAudioToggle(engine, holder, "SoundToggle", {-270, 850}, content::kSoundToggleKey, false);

  // Above the menu: the settings panel, then its tutorial, then the fader and loading screens.
  SceneObject& overlay = Stretch(engine, "Overlay", canvas);
  SettingsPanelController& settingsPanel = BuildSettingsPanel(engine, overlay, {});
  TutorialController& tutorial = BuildTutorialPanel(engine, overlay, true);
  settingsPanel.tutorialPanel = &tutorial.Object();
  SceneObject& fader = Stretch(engine, "FaderPanel", overlay);
  AddImage(fader, "", {0, 0, 0, 1});
  SceneObject& loading = Stretch(engine, "LoadingPanel", overlay);
  AddImage(loading, "", kNightInk);
  MakeLabel(engine, "LoadingText", loading, {0, 0}, {800, 120}, "Loading...", 72, kWhite, true);

  // After the canvas, so the settings panel has woken (and loaded the haptic flag) before the
  // menu hides it.
  auto& menu = engine.CreateObject("MenuController").AddComponent<MenuController>();
  menu.settingsPanel = &settingsPanel.Object();
  menu.faderPanel = &fader;
  menu.loadingPanel = &loading;
  menu.tutorialPanel = &tutorial.Object();
  menu.buttonHolder = &holder;
  auto& shortcut = engine.CreateObject("SettingsShortcut").AddComponent<SettingsShortcut>();
  shortcut.openButton = &settings;
  shortcut.closeButton = settingsPanel.closeButton;
  shortcut.panel = &settingsPanel.Object();
  menu.playButton = &play;
  menu.playModeButton_1 = &mode1;
  menu.playModeButton_2 = &mode2;
  tutorial.controller = &menu;

  const Handle<MenuController> m(&menu);
  play.AddListener([m] {
    if (m) m->OnClickPlayButton();
  });
  mode1.AddListener([m] {
    if (m) m->ClickOnGameModeButton(1);
  });
  mode2.AddListener([m] {
    if (m) m->ClickOnGameModeButton(2);
  });
  settings.AddListener([m] {
    if (m) m->OnClickSettingsButton();
  });
  TurnUprightNotice::Build(engine, canvas);
}

}  // namespace daub
