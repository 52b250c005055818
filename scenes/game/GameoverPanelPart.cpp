#include "engine/Engine.h"
#include "game/match/GameManager.h"
#include "game/scoring/GameoverPanelController.h"
#include "scenes/game/MatchPartsInternal.h"
#include "scenes/game/MatchSceneKit.h"

namespace daub {
namespace {

using namespace kit;

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1240;
constexpr float kRowHeight = 78;
constexpr float kTableTop = 340;  // y of the first row's centre, from the card's centre

struct Row {
  const char* label;
  Handle<Text>* count;
  Handle<Text>* score;
};

Text& Cell(Engine& engine, SceneObject& row, const char* name, float x, float width, const std::string& text,
           Text::Align alignment, Color color = kWhite) {
  SceneObject& o = Place(engine, name, row, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, kRowHeight});
  return AddText(o, text, 44, color, false, alignment);
}

void BuildRow(Engine& engine, SceneObject& card, const Row& row, int index) {
  const float y = kTableTop - static_cast<float>(index) * kRowHeight;
  SceneObject& o =
      Centered(engine, std::string("Row_") + row.label, card, {0, y}, {kCardWidth - 60, kRowHeight});
  if (index % 2 == 0) AddBox(o, "ui/rounded", {1, 1, 1, 0.06f});
  Cell(engine, o, "Label", 20, 470, row.label, Text::Align::Left);
  if (row.count != nullptr) *row.count = &Cell(engine, o, "Count", 490, 130, "0", Text::Align::Right);
  *row.score = &Cell(engine, o, "Score", 630, 190, "0", Text::Align::Right, kGold);
}

void BuildSubmitButton(Engine& engine, SceneObject& card, GameoverPanelController& panel,
                       const Handle<GameManager>& gm) {
  SceneObject& button = Centered(engine, "SubmitScoreBTN", card, {0, -480}, {460, 140});
  AddImage(button, "ui/button", kAccent);
  AddButton(button, [gm] {
    if (gm) gm->ClickOnSubmitButton();
  });
  button.rect.localScale = {0, 0, 0};  // pops in once the submission is on its way
  SceneObject& ring = Place(engine, "SubmitScoreBTNMasking", button, {0, 0.5f}, {0, 0.5f}, {24, 0}, {96, 96});
  Image& fill = AddImage(ring, "ui/ring", kWhite, false);
  fill.type = Image::Type::Filled;
  fill.fillMethod = Image::FillMethod::Radial360;
  fill.fillAmount = 0;
  AddText(Place(engine, "Text", button, {0, 0.5f}, {0, 0.5f}, {130, 0}, {310, 120}), "SUBMIT", 64, kWhite,
          true);
  panel.SubmitScoreBTN = &button;
  panel.SubmitScoreBTNMasking = &ring;
}

}  // namespace

void BuildGameoverPanel(GameSceneRefs& refs, MatchManagers& managers) {
  Engine& engine = *refs.engine;
  SceneObject& panel = Stretch(engine, "GameoverPanel", *refs.panels);
  AddImage(panel, "", {0, 0, 0, 0.6f});  // also keeps taps off the boards
  auto& controller = panel.AddComponent<GameoverPanelController>();
  SceneObject& card = Centered(engine, "Card", panel, {0, 0}, {kCardWidth, kCardHeight});
  AddBox(card, "ui/panel", kPanel, true);
  Label(engine, "Title", Centered(engine, "TitleBox", card, {0, 540}, {800, 110}), "GAME OVER", 90, kGold,
        true);
  controller.themeNameUI =
      &Label(engine, "ThemeName", Centered(engine, "ThemeBox", card, {0, 450}, {800, 60}), "", 40, kWhite);

  GameoverPanelController& c = controller;
  const Row rows[] = {{"Correct daubs", &c.noOfCorrectDaubtsUI, &c.noOfCorrectDaubtsScoreUI},
                      {"Speed bonus", &c.noOfSpeedBonusUI, &c.noOfSpeedBonusScoreUI},
                      {"Bingo patterns", &c.noOfFoundBingoPatternsUI, &c.noOfFoundBingoPatternsScoreUI},
                      {"Several at once", &c.noOfMultipleBingosUI, &c.noOfMultipleBingosScoreUI},
                      {"Bonus boosters", &c.noBonusBoosterUI, &c.bonusBoosterScoreUI},
                      {"Blackouts", &c.noOfBlackoutUI, &c.noOfBlackoutScoreUI},
                      {"Penalties", &c.noOfPenaltiesUI, &c.noOfPenaltiesScoreUI}};
  for (int i = 0; i < 7; ++i) BuildRow(engine, card, rows[i], i);
  BuildRow(engine, card, {"TOTAL", nullptr, &c.totalScoreUI}, 8);
  BuildSubmitButton(engine, card, controller, Handle<GameManager>(managers.gameManager));

  panel.SetActive(false);
  managers.gameManager->gameoverPanel = &panel;
}

}  // namespace daub
