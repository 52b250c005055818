#include <cstdlib>

#include "ads/AdsConfig.h"
#include "ads/AdsManager.h"
#include "engine/Animator.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "frontend/InitLoader.h"
#include "frontend/SettingsPanelController.h"
#include "frontend/SettingsShortcut.h"
#include "frontend/TutorialController.h"
#include "game/balls/UIController.h"
#include "presentation/CamShake.h"
#include "presentation/FastDestroy.h"
#include "presentation/ParticleManager.h"
#include "presentation/SfxPlayer.h"
#include "presentation/ThemeController.h"
#include "presentation/UITextEffect.h"
#include "presentation/VfxSpawner.h"
#include "presentation/VoiceController.h"
#include "scenes/front/SceneContent.h"
#include "scenes/front/SettingsPanelBuilder.h"
#include "scenes/front/TutorialPanelBuilder.h"
#include "scenes/game/GameSceneParts.h"
#include "ui/SceneKit.h"

namespace daub {

using namespace kit;
using namespace palette;

namespace {

// How far a floating text rises: a little, so that from the band over the boards' letters it
// stays clear of the clock and the score above.
constexpr float kTextRise = 60;

// The pop, rise and fade of every floating text.
AnimationClip PopAndGoUpClip() {
  using P = AnimationTrack::Property;
  AnimationClip pop;
  pop.duration = 1.2f;
  pop.tracks.push_back({P::Scale, {{0, 0.3f}, {0.15f, UITextEffect::kPopScale}, {0.3f, 1}}});
  pop.tracks.push_back({P::PositionY, {{0, 0}, {1.2f, kTextRise}}});
  pop.tracks.push_back({P::Alpha, {{0, 1}, {0.8f, 1}, {1.2f, 0}}});
  return pop;
}

// A floating text: the root carries the effect, its "Label" child pops, rises and fades. Every
// text of a template plays the one clip made with the template.
Prefab TextTemplate(const std::string& name, Color color) {
  return {name, [color, pop = SharedClip(PopAndGoUpClip())](SceneObject& root) {
            Engine& engine = root.GetEngine();
            root.EditRect()->sizeDelta = {900, 140};
            // The HUD is the safe area's width, at least 1080 units, less a margin.
            auto& effect = root.AddComponent<UITextEffect>();
            effect.maxHalfWidth = 520;
            effect.rise = kTextRise;
            SceneObject& label = Stretch(engine, "Label", root);
            // Sized to the words when they show; yellow or red reads on it over any chip.
            AddBox(Centered(engine, "Backing", label, {0, 0}, {0, 0}), "ui/rounded", kTextBacking);
            // A dark rim of offset copies under the text keeps it readable over any board colour.
            constexpr Vec2 kRim[] = {{-4, 0}, {4, 0}, {0, -4}, {0, 4}, {3, -5}};
            for (const Vec2& offset : kRim) {
              SceneObject& rim = Stretch(engine, "Rim", label);
              rim.EditRect()->anchoredPosition = {offset.x, offset.y, 0};
              AddText(rim, "", 76, kTextRim, true).SetRaycastTarget(false);
            }
            AddText(Stretch(engine, "Text", label), "", 76, color, true).SetRaycastTarget(false);
            label.AddComponent<Animator>().states["PopAndGoUp"] = pop;
          }};
}

// A burst of particles that cleans itself up.
Prefab BurstTemplate(const std::string& name, std::vector<Color> palette, int count, float speed,
                     float size) {
  return {name, [palette = std::move(palette), count, speed, size](SceneObject& root) {
            auto& burst = root.AddComponent<ParticleSystem>();
            burst.palette = palette;
            burst.burstCount = count;
            burst.speed = speed;
            burst.startSize = size;
            root.AddComponent<FastDestroy>().delay = burst.lifetime + 0.4f;
          }};
}

// A picture that flashes up and is gone (the general effects).
Prefab FlashTemplate(const std::string& name, const std::string& sprite, Color color) {
  return {name, [sprite, color](SceneObject& root) {
            root.EditRect()->sizeDelta = {260, 260};
            AddImage(root, sprite, color, false);
            root.AddComponent<FastDestroy>();
          }};
}

std::vector<Prefab> ParticleTemplates() {
  const Color gold{1, 0.85f, 0.2f, 1};
  const Color pink{1, 0.4f, 0.7f, 1};
  const Color sky{0.35f, 0.75f, 1, 1};
  const Color lime{0.55f, 0.95f, 0.35f, 1};
  return {
      BurstTemplate("DaubBurst", {gold, {1, 1, 1, 1}}, 18, 420, 16),  // 0: a daub of the newest ball
      BurstTemplate("SparkBurst", {sky}, 14, 360, 14),
      BurstTemplate("HeartBurst", {pink}, 14, 360, 16),
      BurstTemplate("BingoBurst", {gold, pink, sky, lime}, 60, 900, 22),  // 3: new patterns
      BurstTemplate("StarBurst", {gold}, 24, 520, 18),
      BurstTemplate("ConfettiRain", {gold, pink, sky, lime}, 90, 1100, 20),  // 5: every cell daubed
      BurstTemplate("GrandFinale", {gold, pink, sky, lime, {1, 1, 1, 1}}, 120, 1300,
                    24),  // 6: its second step
  };
}

void BuildAudio(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SceneObject& sfx = engine.CreateObject("SfxPlayer", refs.managers);
  sfx.AddComponent<AudioSource>();
  auto& player = sfx.AddComponent<SfxPlayer>();
  player.availableSfx = content::SoundEffects();
  player.availableTaunts = content::Taunts();

  SceneObject& voice = engine.CreateObject("VoiceController", refs.managers);
  voice.AddComponent<AudioSource>();
  auto& caller = voice.AddComponent<VoiceController>();
  caller.availableSfx = content::SoundEffects();
  caller.availableMaleVoice = content::Voice("male");
  caller.availableFemaleVoice = content::Voice("female");
}

Image* FindImage(SceneObject& under, const char* name) {
  SceneObject* o = under.FindDescendant(name);
  return o != nullptr ? o->GetComponent<Image>() : nullptr;
}

// The theme's pictures: our own background, and on the match's intro panel (found by name) its
// picture and, on its card, a mascot and the theme's name. Anything missing is skipped.
void BuildTheme(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SceneObject& background = Stretch(engine, "MainBackground", *refs.background);
  background.SetSiblingIndex(0);
  auto& theme = engine.CreateObject("ThemeController", refs.managers).AddComponent<ThemeController>();
  theme.mainBackground = &AddImage(background, "theme/0/background", kWhite, false);
  SceneObject* intro = refs.panels->FindDescendant("IntroThemePanel");
  SceneObject* introCard = intro != nullptr ? intro->FindDescendant("IntroCard") : nullptr;
  if (intro != nullptr) theme.introBackground = intro->GetComponent<Image>();
  if (introCard != nullptr) {
    SceneObject& mascot = Centered(engine, "IntroMascot", *introCard, {0, -170}, {300, 300});
    theme.introMascot = &AddImage(mascot, "theme/0/mascot", kWhite, false);
    theme.introThemeName =
        &MakeLabel(engine, "IntroThemeName", *introCard, {0, 115}, {840, 70}, "", 50, kOrange, true);
  }
  theme.gameoverBackground = FindImage(*refs.panels, "GameoverBackground");
  theme.gameoverMascot = FindImage(*refs.panels, "GameoverMascot");
  for (const content::Theme& t : content::Themes()) {
    theme.availableThemeNames.push_back(t.name);
    theme.availableBackgrounds.push_back(t.background);
    theme.availableIntroBackgrounds.push_back(t.intro);
    theme.availableMascots.push_back(t.mascot);
  }
}

void BuildEffects(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  auto& spawner = engine.CreateObject("VfxSpawner", refs.managers).AddComponent<VfxSpawner>();
  spawner.hudTextEffect = {TextTemplate("GoodText", {1, 0.85f, 0.25f, 1}),
                           TextTemplate("BadText", {1, 0.3f, 0.3f, 1})};
  spawner.availableParticles = {FlashTemplate("StarFlash", "fx/star", {1, 0.9f, 0.3f, 1}),
                                FlashTemplate("ConfettiFlash", "fx/confetti", {1, 1, 1, 1})};
  engine.CreateObject("ParticleManager", refs.managers).AddComponent<ParticleManager>().availableParticles =
      ParticleTemplates();
  auto& shake = refs.camera->AddComponent<CamShake>();
  shake.canvasHolder = refs.canvasHolder;
}

// The ad service's game id is a deployment setting; without one the ads run in test mode.
void BuildAds(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  auto& ads = engine.CreateObject("AdsManager", refs.managers).AddComponent<AdsManager>();
  const SettingsStore& store = engine.Settings();
  ads.GAME_ID_ANDROID =
      AdsConfig::GameId(store.Persistent() ? store.FilePath().parent_path() : std::filesystem::path());
  if (ads.GAME_ID_ANDROID.empty()) {
    ads.testMode = true;
    Log::Warning(std::string("<color=yellow>No ad game id (") + AdsConfig::kEnvironmentVariable + " or " +
                 AdsConfig::kFileName + "): ads run in test mode</color>");
  }
}

// The in-game settings panel, with its own tutorial (which starts no match) above it.
void BuildSettings(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SettingsPanelController& panel = BuildSettingsPanel(engine, *refs.overlay, {.withEndGameButton = true});
  panel.tutorialPanel = &BuildTutorialPanel(engine, *refs.overlay).Object();
  if (refs.ui != nullptr) refs.ui->settingsPanel = &panel.Object();
  auto& shortcut = engine.CreateObject("SettingsShortcut", refs.managers).AddComponent<SettingsShortcut>();
  if (SceneObject* open = refs.topUi->FindDescendant("SettingsButton"))
    shortcut.openButton = open->GetComponent<Button>();
  shortcut.closeButton = panel.closeButton;
  shortcut.panel = &panel.Object();
}

}  // namespace

void BuildEffectParts(GameSceneRefs& refs) {
  refs.engine->CreateObject("InitLoader", refs.managers).AddComponent<InitLoader>();
  BuildAudio(refs);
  BuildTheme(refs);
  BuildEffects(refs);
  BuildAds(refs);
  BuildSettings(refs);
}

}  // namespace daub
