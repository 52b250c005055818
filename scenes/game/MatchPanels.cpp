#include "engine/Animator.h"
#include "engine/Engine.h"
#include "game/match/GameManager.h"
#include "game/scoring/GameoverPanelController.h"
#include "scenes/game/CountdownBackdrop.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

AnimationClip IntroOutClip() {
  AnimationClip clip;
  clip.duration = 1.2f;
  clip.tracks.push_back({AnimationTrack::Property::Alpha, {{0, 1}, {1.2f, 0}}});
  clip.tracks.push_back({AnimationTrack::Property::Scale, {{0, 1}, {1.2f, 1.08f}}});
  return clip;
}

// What the intro says goes before the board shows through its picture.
AnimationClip IntroCardOutClip() {
  AnimationClip clip;
  clip.duration = 0.2f;
  clip.tracks.push_back({AnimationTrack::Property::Alpha, {{0, 1}, {0.2f, 0}}});
  return clip;
}

// The start button: a dim frame under a bar that fills while the automatic start approaches.
void BuildIntroStartButton(Engine& engine, SceneObject& panel, const Handle<GameManager>& gm) {
  SceneObject& frame = Centered(engine, "IntroStartFrame", panel, {0, -420}, {440, 140});
  AddImage(frame, "ui/button", {0.35f, 0.3f, 0.55f, 1}, false);
  SceneObject& button = Stretch(engine, "IntoThemeStartBtn", frame);
  Image& fill = AddImage(button, "ui/button", kPink);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Horizontal);
  fill.SetFillAmount(0);
  AddButton(button, [gm] {
    if (gm) gm->CloseIntroTheme();
  });
  Label(engine, "Text", button, "START", 70, kWhite, true);
  gm->IntoThemeStartBtn = &button;
}

}  // namespace

void BuildIntroPanel(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  SceneObject& panel = Stretch(engine, "IntroThemePanel", *refs.panels);
  AddImage(panel, "theme/0/intro", {1, 1, 1, 1});
  panel.AddComponent<Animator>().states["IntroThemeOut"] = IntroOutClip();
  // Over the theme's picture: the title card, the START button, and (from the theme's part) the
  // mascot and the theme's name.
  SceneObject& words = Stretch(engine, "IntroCard", panel);
  auto& wordsOut = words.AddComponent<Animator>();
  wordsOut.states["IntroCardOut"] = IntroCardOutClip();
  // The theme's name (set by the theme controller) takes the card's last line.
  SceneObject& card = Centered(engine, "TitleCard", words, {0, 220}, {880, 390});
  AddBox(card, "ui/rounded", {0.12f, 0.1f, 0.28f, 0.86f});
  Label(engine, "Title", Centered(engine, "TitleBox", card, {0, 95}, {840, 150}), "DAUB BINGO", 104, kGold,
        true);
  Label(engine, "Subtitle", Centered(engine, "SubtitleBox", card, {0, -5}, {840, 70}),
        "Daub the called numbers, fast!", 44, kWhite, false);
  Handle<GameManager> gm(managers.gameManager);
  BuildIntroStartButton(engine, words, gm);
  managers.gameManager->IntroThemePanel = &panel;
  managers.gameManager->introCardAnimator = &wordsOut;
}

void BuildCountdownPanel(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  // No background of its own: the panel stays up after "Go" and must not hide the boards.
  SceneObject& panel = Stretch(engine, "CountdownPanel", *refs.panels);
  GameManager& gm = *managers.gameManager;
  const std::pair<Handle<SceneObject>*, const char*> steps[] = {
      {&gm.Three, "3"}, {&gm.Two, "2"}, {&gm.One, "1"}, {&gm.Go, "GO!"}};
  const char* names[] = {"Three", "Two", "One", "Go"};
  auto& backdrop = panel.AddComponent<CountdownBackdrop>();
  // Dims the board only while a step shows, and takes no taps.
  Image& dim = AddImage(Stretch(engine, "Dim", panel), "", {0.05f, 0.03f, 0.12f, 0}, false);
  dim.SetEnabled(false);
  backdrop.dim = &dim;
  constexpr Vec2 kRim[] = {{-7, 0}, {7, 0}, {0, -7}, {0, 7}, {5, -10}};
  for (std::size_t i = 0; i < 4; ++i) {
    CountdownBackdrop::Step step;
    for (const Vec2& offset : kRim) {
      SceneObject& rim =
          Centered(engine, std::string(names[i]) + "Rim", panel, {offset.x, 80 + offset.y}, {800, 400});
      AddText(rim, steps[i].second, 300, {0.2f, 0.06f, 0.2f, 0.9f}, true);
      rim.EditRect()->localScale = {0, 0, 0};
      step.rim.emplace_back(&rim);
    }
    SceneObject& o = Centered(engine, names[i], panel, {0, 80}, {800, 400});
    AddText(o, steps[i].second, 300, kGold, true);
    o.EditRect()->localScale = {0, 0, 0};  // each pops in when its turn comes
    *steps[i].first = &o;
    step.step = &o;
    backdrop.steps.push_back(std::move(step));
  }
  gm.countdownPanel = &panel;
}

}  // namespace daub
