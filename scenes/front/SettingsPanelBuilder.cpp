#include "scenes/front/SettingsPanelBuilder.h"

#include "engine/Engine.h"
#include "frontend/SettingsPanelController.h"
#include "scenes/front/SceneContent.h"
#include "scenes/front/Widgets.h"
#include "ui/SafeAreaLayer.h"
#include "ui/SceneKit.h"

namespace daub {

using namespace kit;
using namespace palette;
using widgets::MakeSlider;

namespace {

using Handler = void (SettingsPanelController::*)();

void Bind(Button& button, SettingsPanelController& panel, Handler handler) {
  button.AddListener([p = Handle<SettingsPanelController>(&panel), handler] {
    if (SettingsPanelController* target = p.Get()) (target->*handler)();
  });
}

void Bind(Slider& slider, SettingsPanelController& panel, Handler handler) {
  slider.onValueChanged.push_back([p = Handle<SettingsPanelController>(&panel), handler](float) {
    if (SettingsPanelController* target = p.Get()) (target->*handler)();
  });
}

// Rows under the Vibration switch move up into its place on a device that cannot vibrate.
void KeepUnderHapticSwitch(SettingsPanelController& panel, SceneObject& row) {
  panel.rowsUnderHapticSwitch.push_back({Handle<SceneObject>(&row), row.GetRect().anchoredPosition.y});
}

constexpr Color kEndRed{0.85f, 0.2f, 0.25f, 1};

// Over the whole card, taking every tap: ending a match is asked once more, and the answer that
// keeps the match going is the first one.
void BuildEndGameQuestion(Engine& engine, SceneObject& card, SettingsPanelController& panel) {
  SceneObject& layer = Stretch(engine, "EndGameQuestion", card);
  AddImage(layer, "", kDim);
  SceneObject& box = Centered(engine, "Box", layer, {0, -250}, {860, 520});
  AddBox(box, "ui/panel", kMenuPanel);
  MakeLabel(engine, "Question", box, {0, 150}, {800, 90}, "End the match now?", 58, kWhite, true);
  MakeLabel(engine, "Detail", box, {0, 60}, {800, 70}, "The score so far is final.", 42, kPaleLilac);
  Bind(MakeButton(engine, "KeepPlayingButton", box, {-205, -120}, {380, 140}, "ui/button", kGreen,
                  "KEEP PLAYING", 46),
       panel, &SettingsPanelController::ClickOnKeepPlayingButton);
  Bind(MakeButton(engine, "EndGameConfirmButton", box, {205, -120}, {380, 140}, "ui/button", kEndRed,
                  "END GAME", 46),
       panel, &SettingsPanelController::ClickOnConfirmEndGameButton);
  panel.endGameQuestion = &layer;
  layer.SetActive(false);
}

// Over a match the panel holds the clock: it says PAUSED, and its close button is a green RESUME.
// The button takes exact taps where the close button always has (bots and the driver meet it
// there); the pill it wears is what a finger aims at and what a touch hits.
void BuildResume(Engine& engine, SceneObject& card, SettingsPanelController& panel) {
  panel.titleLabel = &MakeLabel(engine, "Title", card, {-150, 600}, {560, 110}, "PAUSED", 80, kOrange, true);
  Button& resume = MakeButton(engine, "CloseButton", card, {360, 600}, {120, 120}, "", {1, 1, 1, 0});
  // Its right end on the close button's, inside the card.
  constexpr Vec2 kPill{330, 130};
  constexpr Vec2 kPillCentre{(120 - kPill.x) / 2, 0};
  SetTouchSize(resume.Object(), {kPill.x, kTouchSize}, kPillCentre);
  SceneObject& pill = Centered(engine, "ResumePill", resume.Object(), kPillCentre, kPill);
  AddImage(pill, "ui/button", kGreen, false);
  Label(engine, "Label", pill, "RESUME", 52, kWhite, true);
  panel.resumeButton = &resume;
  Bind(resume, panel, &SettingsPanelController::ClickOnResumeButton);
}

}  // namespace

SettingsPanelController& BuildSettingsPanel(Engine& engine, SceneObject& parent,
                                            const SettingsPanelOptions& options) {
  SceneObject& root = Stretch(engine, "SettingsPanel", parent);
  AddImage(root, "", kDim);  // takes the taps meant for what lies below
  auto& panel = root.AddComponent<SettingsPanelController>();
  panel.tutorialPanel = options.tutorialPanel;
  panel.availableHapticToggleIcons = {"haptic/off", "haptic/on"};
  panel.availableVoiceIdTitles = content::VoiceNames();

  // The shade covers the whole screen, the card only the part clear of a notch; it is shown
  // smaller only where that part is short of the card and a margin.
  SceneObject& safe = SafeAreaLayer::Create(engine, root, {940, 1460}).Object();
  SceneObject& card = Centered(engine, "Card", safe, {0, 0}, {900, 1420});
  // The panel's backdrop ends under its last button: the menu's panel has no end-game button.
  const float bottom = options.withEndGameButton ? -710.0f : -550.0f;
  SceneObject& backdrop =
      Centered(engine, "Backdrop", card, {0, (710.0f + bottom) * 0.5f}, {900, 710.0f - bottom});
  AddImage(backdrop, "ui/panel", kMenuPanel).SetType(Image::Type::Sliced);
  panel.backdrop = &backdrop;
  panel.backdropShownY = backdrop.GetRect().anchoredPosition.y;
  panel.backdropShownHeight = backdrop.GetRect().sizeDelta.y;
  if (options.withEndGameButton) {
    BuildResume(engine, card, panel);
  } else {
    panel.titleLabel = &MakeLabel(engine, "Title", card, {0, 600}, {700, 110}, "SETTINGS", 72, kOrange, true);
    Bind(MakeButton(engine, "CloseButton", card, {360, 600}, {120, 120}, "icon/close", kWhite), panel,
         &SettingsPanelController::ClickOnCloseButton);
  }

  MakeLabel(engine, "MusicLabel", card, {0, 450}, {700, 70}, "Music", 46);
  Slider& music = MakeSlider(engine, "MusicSlider", card, {0, 370}, {680, 44});
  music.SetValueWithoutNotify(1);
  panel.musicSlider = &music;
  Bind(music, panel, &SettingsPanelController::SetMusicSliderValue);

  MakeLabel(engine, "SoundLabel", card, {0, 250}, {700, 70}, "Sound", 46);
  Slider& sound = MakeSlider(engine, "SoundSlider", card, {0, 170}, {680, 44});
  sound.SetValueWithoutNotify(1);
  panel.soundSlider = &sound;
  Bind(sound, panel, &SettingsPanelController::SetSoundSliderValue);

  panel.hapticLabel = &MakeLabel(engine, "HapticLabel", card, {-170, 20}, {400, 80}, "Vibration", 46);
  Button& haptic = MakeButton(engine, "HapticButton", card, {220, 20}, {150, 150}, "haptic/on", kWhite);
  panel.hapticFeedbackButton = &haptic;
  Bind(haptic, panel, &SettingsPanelController::ClickOnHapticButton);
  panel.hapticRowHeight = 150;  // from the Sound slider to the switch, and on to the voice's title

  KeepUnderHapticSwitch(
      panel, MakeLabel(engine, "VoiceTitle", card, {0, -130}, {700, 70}, "Caller voice", 46).Object());
  Button& prev =
      MakeButton(engine, "VoicePrevButton", card, {-280, -230}, {120, 120}, "ui/circle", kBlue, "<");
  panel.voicePrevButton = &prev;
  KeepUnderHapticSwitch(panel, prev.Object());
  Bind(prev, panel, &SettingsPanelController::ClickOnPrevVoiceButton);
  panel.voiceIdLabelUI = &MakeLabel(engine, "VoiceLabel", card, {0, -230}, {400, 100}, "", 54, kWhite, true);
  KeepUnderHapticSwitch(panel, panel.voiceIdLabelUI->Object());
  Button& next =
      MakeButton(engine, "VoiceNextButton", card, {280, -230}, {120, 120}, "ui/circle", kBlue, ">");
  panel.voiceNextButton = &next;
  KeepUnderHapticSwitch(panel, next.Object());
  Bind(next, panel, &SettingsPanelController::ClickOnNextVoiceButton);

  Button& howTo = MakeButton(engine, "HowToPlayButton", card, {0, -400}, {560, 130}, "ui/button", kBlue,
                             "HOW TO PLAY", 52);
  panel.howToPlayButton = &howTo;
  KeepUnderHapticSwitch(panel, howTo.Object());
  Bind(howTo, panel, &SettingsPanelController::ClickOnTutorialButton);

  if (options.withEndGameButton) {
    Button& endGame = MakeButton(engine, "EndGameButton", card, {0, -560}, {560, 130}, "ui/button", kEndRed,
                                 "END GAME", 52);
    Bind(endGame, panel, &SettingsPanelController::ClickOnEndGameButton);
    KeepUnderHapticSwitch(panel, endGame.Object());
    BuildEndGameQuestion(engine, card, panel);
  }
  panel.closeButton = root.FindDescendant("CloseButton")->GetComponent<Button>();
  return panel;
}

}  // namespace daub
