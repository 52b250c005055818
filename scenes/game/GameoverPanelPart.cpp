#include <tuple>

#include "engine/Engine.h"
#include "game/match/GameManager.h"
#include "game/scoring/GameoverPanelController.h"
#include "scenes/game/MatchPartsInternal.h"
#include "ui/SceneKit.h"

namespace daub {
namespace {

using namespace kit;
using namespace palette;

constexpr float kCardWidth = 900;
constexpr float kCardHeight = 1240;
constexpr float kRowHeight = 78;
constexpr float kTableTop = 320;  // y of the first row's centre, from the card's centre

struct Row {
  const char* label;
  Handle<Text>* count;
  Handle<Text>* score;
  Handle<Text>* mark = nullptr;  // for a row the score box never showed in full
};

Text& Cell(Engine& engine, SceneObject& row, const char* name, float x, float width, const std::string& text,
           Text::Align alignment, Color color = kWhite) {
  SceneObject& o = Place(engine, name, row, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, kRowHeight});
  return AddText(o, text, 44, color, false, alignment);
}

void BuildRow(Engine& engine, SceneObject& card, const Row& row, int index, bool isTotal = false) {
  const float y = kTableTop - static_cast<float>(index) * kRowHeight;
  SceneObject& o =
      Centered(engine, std::string("Row_") + row.label, card, {0, y}, {kCardWidth - 60, kRowHeight});
  if (isTotal) {
    AddBox(o, "ui/rounded", {1, 0.82f, 0.25f, 0.16f});
  } else if (index % 2 == 0) {
    AddBox(o, "ui/rounded", {1, 1, 1, 0.06f});
  }
  Text& label = Cell(engine, o, "Label", 20, 470, row.label, Text::Align::Left);
  if (row.count != nullptr) *row.count = &Cell(engine, o, "Count", 490, 130, "0", Text::Align::Right);
  Text& score = Cell(engine, o, "Score", 630, 190, "0", Text::Align::Right, kGold);
  *row.score = &score;
  if (row.mark != nullptr) *row.mark = &Cell(engine, o, "Mark", 820, 20, "", Text::Align::Left, kGold);
  if (isTotal) {
    label.SetBold(true);
    score.SetBold(true);
    label.SetFontSize(52);
    score.SetFontSize(52);
  }
}

// Captions over the two number columns, so the table says what its numbers are.
void BuildTableHeader(Engine& engine, SceneObject& card) {
  SceneObject& o = Centered(engine, "Row_Header", card, {0, kTableTop + kRowHeight * 0.8f},
                            {kCardWidth - 60, kRowHeight * 0.6f});
  for (const auto& [name, x, width, text] :
       {std::tuple{"Count", 470.0f, 150.0f, "COUNT"}, std::tuple{"Score", 630.0f, 190.0f, "POINTS"}}) {
    SceneObject& cell = Place(engine, name, o, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, kRowHeight * 0.6f});
    AddText(cell, text, 28, kLilac, true, Text::Align::Right);
  }
}

void BuildSubmitButton(Engine& engine, SceneObject& card, GameoverPanelController& panel,
                       const Handle<GameManager>& gm) {
  SceneObject& button = Centered(engine, "SubmitScoreBTN", card, {0, -480}, {460, 140});
  AddImage(button, "ui/button", kPink);
  AddButton(button, [gm] {
    if (gm) gm->ClickOnSubmitButton();
  });
  button.EditRect()->localScale = {0, 0, 0};  // pops in once the submission is on its way
  SceneObject& ring = Place(engine, "SubmitScoreBTNMasking", button, {0, 0.5f}, {0, 0.5f}, {24, 0}, {96, 96});
  Image& fill = AddImage(ring, "ui/ring", kWhite, false);
  fill.SetType(Image::Type::Filled);
  fill.SetFillMethod(Image::FillMethod::Radial360);
  fill.SetFillAmount(0);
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
  AddBox(card, "ui/panel", kMatchCard, true);
  Label(engine, "Title", Centered(engine, "TitleBox", card, {0, 540}, {800, 110}), "GAME OVER", 80, kGold,
        true);
  controller.themeNameUI =
      &Label(engine, "ThemeName", Centered(engine, "ThemeBox", card, {0, 450}, {800, 60}), "", 40, kWhite);

  GameoverPanelController& c = controller;
  // Each label says what its count counts: bingo calls that ended with two or more patterns on
  // the board, and scores that came in while double score was on.
  const Row rows[] = {
      {"Correct daubs", &c.noOfCorrectDaubtsUI, &c.noOfCorrectDaubtsScoreUI},
      {"Speed bonus", &c.noOfSpeedBonusUI, &c.noOfSpeedBonusScoreUI},
      {"Bingo patterns", &c.noOfFoundBingoPatternsUI, &c.noOfFoundBingoPatternsScoreUI},
      {"Calls, 2+ patterns", &c.noOfMultipleBingosUI, &c.noOfMultipleBingosScoreUI, &c.multipleBingosMarkUI},
      {"Doubled scores", &c.noBonusBoosterUI, &c.bonusBoosterScoreUI},
      {"Blackouts", &c.noOfBlackoutUI, &c.noOfBlackoutScoreUI, &c.blackoutMarkUI},
      {"Penalties", &c.noOfPenaltiesUI, &c.noOfPenaltiesScoreUI, &c.penaltiesMarkUI}};
  BuildTableHeader(engine, card);
  for (int i = 0; i < 7; ++i) BuildRow(engine, card, rows[i], i);
  // In the gap above the total: what the score box showed, and what the marked rows add to it.
  c.scoreGapUI = &Label(engine, "ScoreGap",
                        Centered(engine, "ScoreGapBox", card, {0, kTableTop - 7 * kRowHeight}, {840, 56}), "",
                        32, kLilac);
  BuildRow(engine, card, {"TOTAL", nullptr, &c.totalScoreUI}, 8, true);
  // The theme's mascot cheers from the card's corner (the theme controller picks it).
  AddImage(Centered(engine, "GameoverMascot", card, {-350, 530}, {170, 170}), "theme/0/mascot", kWhite,
           false);
  // Whether the score was taken, in words, between the total and the button.
  controller.submissionStatusUI =
      &Label(engine, "SubmissionStatus", Centered(engine, "SubmissionStatusBox", card, {0, -372}, {840, 56}),
             "", 34, kLilac);
  BuildSubmitButton(engine, card, controller, Handle<GameManager>(managers.gameManager));

  panel.SetActive(false);
  managers.gameManager->gameoverPanel = &panel;
}

}  // namespace daub
