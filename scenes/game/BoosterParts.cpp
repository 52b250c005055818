// The booster part of the game scene: the bar and its full text under the ball row, the
// double-score indicator, three slots on the left of the bottom group, the four booster
// templates, and the three booster panels. The panels sit over the ball row and block nothing
// below it, since Daub Anywhere and Daub Now are answered by a tap on a board.
#include <string>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "game/boosters/Booster.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/boosters/DaubAnywhereController.h"
#include "game/boosters/DaubNowPanelController.h"
#include "game/boosters/SelectExtraBallController.h"
#include "game/match/Config.h"
#include "scenes/game/BoosterSlotName.h"
#include "scenes/game/GameSceneParts.h"
#include "scenes/game/SlicedBarFill.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

// Canvas units. The top group is anchored to the top edge: the ball row takes 10..180 from the
// top, the booster strip 190..300 (the double score badge), the clock and score 310..400; the
// boards start below. The bar sits in the bottom group, right above the slots it fills, and the
// screen fit keeps it spanning them. The smallest canvas is 960 x 1600.
constexpr float kBadgeTop = -213;  // in the booster strip
constexpr float kBarHeight = 40;
constexpr float kBarOverSlots = 8;  // between the slots' top and the bar
constexpr float kCaptionHeight = 30;
constexpr float kPanelTop = -10;  // panels cover the ball row and the booster strip, nothing lower
constexpr float kPanelWidth = 900;
constexpr float kPanelHeight = 290;
constexpr float kSlotSize = 128;
// The slots stand where they always have (a bot tapping at random must meet them there): their
// touch areas meet in the gaps, 140 units apart, a little under a finger's 144.
constexpr float kSlotGap = 12;
constexpr float kSlotsLeft = -456;  // the left part of the bottom group (its centre is x 0)
constexpr float kSlotsWidth = 3 * kSlotSize + 2 * kSlotGap;

const char* const kBallSprites[] = {"ball/B", "ball/I", "ball/N", "ball/G", "ball/O"};
const char* const kTemplateNames[] = {"ExtraTimeBooster", "DoubleScoreBooster", "DaubAnywhereBooster",
                                      "SelectExtraBallBooster"};

// Under a panel's countdown, so the number reads as the seconds left.
void AddCaption(Engine& engine, SceneObject& timer) {
  AddText(Place(engine, "TimerCaption", timer, {0.5f, 0}, {0.5f, 1}, {0, 4}, {200, 30}), "SECONDS", 24,
          kPaleGold, true);
}

// A panel over the ball row, hidden until its booster is used.
SceneObject& MakePanel(Engine& engine, const std::string& name, SceneObject& parent, const std::string& title,
                       const std::string& hint) {
  SceneObject& panel =
      Place(engine, name, parent, {0.5f, 1}, {0.5f, 1}, {0, kPanelTop}, {kPanelWidth, kPanelHeight});
  AddImage(panel, "ui/panel", kBoosterPanel, true).SetType(Image::Type::Sliced);
  AddText(Place(engine, "Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -14}, {kPanelWidth - 40, 56}), title, 44,
          kPaleGold, true);
  AddText(Place(engine, "Hint", panel, {0.5f, 1}, {0.5f, 1}, {0, -70}, {kPanelWidth - 40, 36}), hint, 28,
          kWhite, false);
  panel.SetActive(false);
  return panel;
}

// A ball picture with its letter and number texts.
struct BallParts {
  Image* icon;
  Text* letter;
  Text* number;
};

BallParts MakeBall(Engine& engine, SceneObject& ball) {
  BallParts parts{};
  parts.icon = &AddImage(ball, "ball/B", kWhite, true);
  parts.icon->SetPreserveAspect(true);
  const float size = ball.GetRect().sizeDelta.y;
  parts.letter = &AddText(Centered(engine, "Letter", ball, {0, size * 0.2f}, {size, size * 0.3f}), "B",
                          size * 0.22f, {0.1f, 0.1f, 0.15f, 1}, true);
  parts.number = &AddText(Centered(engine, "Number", ball, {0, -size * 0.08f}, {size, size * 0.4f}), "",
                          size * 0.34f, {0.1f, 0.1f, 0.15f, 1}, true);
  return parts;
}

Prefab MakeBoosterTemplate(int id) {
  return Prefab{kTemplateNames[id], [id](SceneObject& o) {
                  o.EditRect()->anchorMin = {0, 0};
                  o.EditRect()->anchorMax = {1, 1};
                  o.EditRect()->sizeDelta = {-16, -16};
                  auto& image = o.AddComponent<Image>();
                  image.SetSprite(fmt::format("booster/{}", id));  // no blank frame before Start
                  image.SetColor(kWhite);
                  image.SetRaycastTarget(false);  // the slot's own image takes the tap
                  image.SetPreserveAspect(true);
                  auto& booster = o.AddComponent<Booster>();
                  booster.boosterType = static_cast<Booster::boosterTypes>(id);
                  booster.boosterIcon = fmt::format("booster/{}", id);
                  booster.boosterIconUI = &image;
                }};
}

void BuildBar(GameSceneRefs& refs, BoosterController& controller) {
  Engine& engine = *refs.engine;
  const float barWidth = kSlotsWidth;
  const float barY = kSlotSize / 2 + kBarOverSlots + kBarHeight / 2;
  SceneObject& bar = Centered(engine, "BoosterBar", *refs.bottomUi, {kSlotsLeft + barWidth / 2, barY},
                              {barWidth, kBarHeight});
  AddImage(bar, "ui/rounded", kBarBack, false).SetType(Image::Type::Sliced);
  SceneObject& fill = Stretch(engine, "BoosterBarFill", bar, 4);
  Image& fillImage = AddImage(fill, "ui/bar", kAmber, false);
  // The fill amount sets the bar's length; the art is never cut.
  fillImage.SetType(Image::Type::Sliced);
  fillImage.SetFillAmount(0);
  fill.AddComponent<SlicedBarFill>().margin = 4;
  // Says what the bar is for, over it.
  AddText(Place(engine, "BoosterBarCaption", bar, {0.5f, 1}, {0.5f, 0}, {0, 4}, {barWidth, kCaptionHeight}),
          "FILL IT FOR A BOOSTER", 24, kWhite, true);
  controller.boosterBarUI = &fillImage;

  // A star at the bar's end, where the fill is heading.
  SceneObject& icon = Place(engine, "BoosterActivationIcon", bar, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {52, 52});
  AddImage(icon, "fx/star", kPaleGold, false);
  controller.boosterActivationIcon = &icon;

  // A dark badge with gold text: it reads over the gold fill and the empty track alike.
  SceneObject& full = Centered(engine, "FullText", bar, {0, 0}, {170, kBarHeight + 12});
  AddImage(full, "ui/rounded", {0.14f, 0.07f, 0.25f, 1}, false).SetType(Image::Type::Sliced);
  AddText(Stretch(engine, "Label", full), "FULL!", 32, kPaleGold, true);
  controller.fullTextIndicatorUI = &full;

  // Double score: a badge in the booster strip with a draining bar of its own.
  SceneObject& dbl = Place(engine, "DoubleScoreUI", *refs.topUi, {0.5f, 1}, {0.5f, 1}, {0, kBadgeTop},
                           {160, kBarHeight + 24});  // 213..277 from the top
  AddImage(dbl, "ui/rounded", {0.55f, 0.1f, 0.45f, 0.95f}, false).SetType(Image::Type::Sliced);
  AddText(Place(engine, "DoubleScoreText", dbl, {0.5f, 1}, {0.5f, 1}, {0, 0}, {160, 40}), "2X SCORE", 26,
          kPaleGold, true);
  SceneObject& dblBar = Place(engine, "DoubleScoreBar", dbl, {0.5f, 0}, {0.5f, 0}, {0, 6}, {136, 10});
  Image& dblFill = AddImage(dblBar, "ui/bar", kPaleGold, false);
  dblFill.SetType(Image::Type::Filled);
  dblFill.SetFillMethod(Image::FillMethod::Horizontal);
  dblFill.SetFillAmount(0);
  controller.DoubleScoreUI = &dbl;
  controller.DoubleScoreBarUI = &dblFill;
}

void BuildSlots(GameSceneRefs& refs, BoosterController& controller) {
  Engine& engine = *refs.engine;
  for (int i = 0; i < Config::maximumBoostersToStack; ++i) {
    const float x = kSlotsLeft + kSlotSize / 2 + static_cast<float>(i) * (kSlotSize + kSlotGap);
    SceneObject& slotObject =
        Centered(engine, fmt::format("BoosterSlot_{}", i), *refs.bottomUi, {x, 0}, {kSlotSize, kSlotSize});
    AddImage(slotObject, "booster/slot", kWhite, true);
    SetTouchSize(slotObject, {kSlotSize + kSlotGap, kTouchSize});
    auto& button = slotObject.AddComponent<Button>();
    auto& slot = slotObject.AddComponent<BoosterButtonController>();
    slot.buttonReference = &button;
    button.SetEnabled(false);
    Handle<BoosterButtonController> handle(&slot);
    button.AddListener([handle] {
      if (BoosterButtonController* s = handle.Get()) s->UseThisBooster();
    });
    controller.availableBoosterButtonList.emplace_back(&slot);
    auto& name = slotObject.AddComponent<BoosterSlotName>();
    name.slot = &slot;
    name.caption =
        &AddText(Place(engine, "Name", slotObject, {0.5f, 0}, {0.5f, 1}, {0, -2}, {kSlotSize + 12, 28}), "",
                 22, kPaleGold, true);
  }
  for (int id = 0; id < Booster::kindCount; ++id)
    controller.availableBoosters.push_back(MakeBoosterTemplate(id));
}

SceneObject& BuildDaubAnywherePanel(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SceneObject& panel =
      MakePanel(engine, "DaubAnywherePanel", *refs.panels, "DAUB ANYWHERE!", "Tap any cell on your board");
  SceneObject& icon = Centered(engine, "Icon", panel, {-200, -40}, {130, 130});
  AddImage(icon, "booster/2", kWhite, false).SetPreserveAspect(true);
  SceneObject& timer = Centered(engine, "Timer", panel, {160, -40}, {160, 130});
  auto& controller = panel.AddComponent<DaubAnywhereController>();
  controller.timerUI = &AddText(timer, "10", 96, kWhite, true);
  AddCaption(engine, timer);
  return panel;
}

SceneObject& BuildDaubNowPanel(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SceneObject& panel =
      MakePanel(engine, "DaubNowPanel", *refs.panels, "DAUB IT NOW!", "Find this number on your board");
  auto& controller = panel.AddComponent<DaubNowPanelController>();
  for (const char* sprite : kBallSprites) controller.availableBallIcons.emplace_back(sprite);
  SceneObject& circle = Centered(engine, "DaubNowTimerCircle", panel, {0, -46}, {176, 176});
  Image& ring = AddImage(circle, "ui/ring", kPaleGold, false);
  ring.SetType(Image::Type::Filled);
  ring.SetFillMethod(Image::FillMethod::Radial360);
  ring.SetFillAmount(1);
  SceneObject& ball = Centered(engine, "DaubNowBall", panel, {0, -46}, {140, 140});
  const BallParts parts = MakeBall(engine, ball);
  parts.icon->SetRaycastTarget(false);
  controller.daubNowBallIconUI = parts.icon;
  controller.daubNowBallLetterUI = parts.letter;
  controller.daubNowBallNumberUI = parts.number;
  controller.daubNowBallTimerCircleUI = &ring;
  return panel;
}

SceneObject& BuildSelectExtraBallPanel(GameSceneRefs& refs, SceneObject& daubNowPanel) {
  Engine& engine = *refs.engine;
  SceneObject& panel = MakePanel(engine, "SelectExtraBallPanel", *refs.panels, "PICK AN EXTRA BALL",
                                 "It goes straight to Daub Now");
  auto& controller = panel.AddComponent<SelectExtraBallController>();
  for (const char* sprite : kBallSprites) controller.availableNumberIcons.emplace_back(sprite);
  controller.daubNowPanel = &daubNowPanel;
  constexpr float kBall = 136;
  constexpr float kStep = 168;
  for (int i = 0; i < 4; ++i) {
    const float x = -kStep * 1.5f - 80 + static_cast<float>(i) * kStep;
    SceneObject& ball = Centered(engine, fmt::format("ExtraBall_{}", i), panel, {x, -46}, {kBall, kBall});
    const BallParts parts = MakeBall(engine, ball);
    auto& button = AddButton(ball, {});
    Handle<SelectExtraBallController> handle(&controller);
    button.AddListener([handle, i] {
      if (SelectExtraBallController* c = handle.Get()) c->SelectExtraBallID(i);
    });
    controller.dummyBallIcons.emplace_back(parts.icon);
    controller.dummyBallLetters.emplace_back(parts.letter);
    controller.dummyBallNumbers.emplace_back(parts.number);
    ball.SetActive(false);
  }
  SceneObject& timer = Centered(engine, "Timer", panel, {kStep * 1.5f + 90, -46}, {120, 120});
  controller.timerUI = &AddText(timer, "10", 80, kWhite, true);
  AddCaption(engine, timer);
  return panel;
}

}  // namespace

void BuildBoosterParts(GameSceneRefs& refs) {
  Engine& engine = *refs.engine;
  SceneObject& holder = engine.CreateObject("BoosterController", refs.managers);
  auto& controller = holder.AddComponent<BoosterController>();
  BuildBar(refs, controller);
  BuildSlots(refs, controller);
  SceneObject& daubNow = BuildDaubNowPanel(refs);
  controller.daubNowPanel = &daubNow;
  controller.daubAnywherePanel = &BuildDaubAnywherePanel(refs);
  SceneObject& selectExtraBall = BuildSelectExtraBallPanel(refs, daubNow);
  controller.selectExtraBallPanel = &selectExtraBall;
  // Under the intro, countdown and game-over panels: a match ended from the settings panel
  // shows its result above a booster panel that was still open.
  for (SceneObject* panel : {&selectExtraBall, controller.daubAnywherePanel.Get(), &daubNow})
    panel->SetSiblingIndex(0);
}

}  // namespace daub
