// The bot view reads the match's read model, which keeps what its handles resolved to and copies a
// board or the boosters only when they changed: these tests change the scene under it (cells,
// panels and slots going away or changing, daub lists rewritten, a second board), let the frame
// that fills the model pass, and check that every answer follows the scene as it is, not as it was.
#include <algorithm>
#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "bots/BotView.h"
#include "bots/PerfectBot.h"
#include "engine/Ui.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/balls/UIController.h"
#include "game/boards/BingoBoardController.h"
#include "game/boards/BingoButtonController.h"
#include "game/boards/BingoConditionChecker.h"
#include "game/boosters/BoosterButtonController.h"
#include "game/boosters/BoosterController.h"
#include "game/match/GameManager.h"
#include "tests/support/MatchHarness.h"

namespace daub {
namespace {

// What a player sees, read straight off the scene each time, with nothing kept between looks.
struct Reference {
  static const BingoBoardController* Board(int board) {
    const auto& boards = GameManager::instance->availableBingoBoards;
    if (board < 0 || board >= static_cast<int>(boards.size())) return nullptr;
    const SceneObject* o = boards[static_cast<std::size_t>(board)].Get();
    return o != nullptr ? o->GetComponent<BingoBoardController>() : nullptr;
  }
  static BotView::Board Cells(int board) {
    BotView::Board out{};
    const BingoBoardController* c = Board(board);
    if (c == nullptr) return out;
    for (std::size_t i = 0; i < BotView::kCells; ++i) {
      BotView::Cell& cell = out[i];
      cell.index = static_cast<int>(i);
      cell.daubed = i == BingoBoardController::kCentreCell;
      if (c->buttons.size() < BotView::kCells) continue;
      for (const Handle<SceneObject>& pressed : c->correctlyPressedButtons)
        cell.daubed = cell.daubed || pressed == c->buttons[i];
      const SceneObject* o = c->buttons[i].Get();
      if (o == nullptr) continue;
      if (const auto* b = o->GetComponent<BingoButtonController>()) cell.number = b->numberValue;
      const auto* button = o->GetComponent<Button>();
      cell.tappable = button != nullptr && button->Enabled() && button->Interactable();
    }
    return out;
  }
  static int PatternsComplete(int board) {
    const BotView::Board cells = Cells(board);
    int complete = 0;
    for (const auto& pattern : BingoConditionChecker::Patterns()) {
      bool all = true;
      for (int cell : pattern.cells) all = all && cells[static_cast<std::size_t>(cell)].daubed;
      complete += all ? 1 : 0;
    }
    return complete;
  }
  // Every active button whose centre, worked out from its canvas, lies on screen.
  static std::vector<SceneObject*> VisibleButtons(const Engine& engine) {
    const float w = static_cast<float>(engine.GetScreen().width);
    const float h = static_cast<float>(engine.GetScreen().height);
    std::vector<SceneObject*> out;
    engine.VisitTree([&](SceneObject& o) {
      if (!o.ActiveSelf() || o.IsDestroying()) return false;
      const Vec2 c = UiLayout::ScreenRect(o, w, h).Center();
      if (o.GetComponent<Button>() != nullptr && c.x >= 0 && c.y >= 0 && c.x <= w && c.y <= h)
        out.push_back(&o);
      return true;
    });
    return out;
  }
  static int SlotKind(int slot) {
    const auto* s =
        BoosterController::instance->availableBoosterButtonList[static_cast<std::size_t>(slot)].Get();
    return s != nullptr && s->hasAlreadyBooster ? s->associatedID : -1;
  }
};

bool Shown(const Handle<SceneObject>& o) { return o && o->ActiveInHierarchy(); }

std::string Describe(const BotView::Cell& c) {
  return "cell " + std::to_string(c.index) + " number " + std::to_string(c.number) +
         (c.daubed ? " daubed" : "") + (c.tappable ? " tappable" : "");
}

// Every answer of the view against the scene read afresh.
void ExpectSameAsScene(const BotView& view, const std::string& where) {
  const GameManager& gm = *GameManager::instance;
  ASSERT_TRUE(view.InGame()) << where;
  EXPECT_EQ(view.IntroShown(), Shown(gm.IntroThemePanel)) << where;
  EXPECT_EQ(view.GameOverShown(), Shown(gm.gameoverPanel)) << where;
  EXPECT_EQ(view.BingoLit(), UIController::instance->BingoButtonStatus() == 1) << where;
  EXPECT_EQ(view.CalledCount(), static_cast<int>(BingoNumberGenerator::spawnedNumbers.size())) << where;
  EXPECT_EQ(view.RemainingTime(), gm.remainingTime) << where;
  ASSERT_EQ(view.BoardCount(), static_cast<int>(gm.availableBingoBoards.size())) << where;
  for (int b = 0; b < view.BoardCount(); ++b) {
    const BingoBoardController* board = Reference::Board(b);
    ASSERT_NE(board, nullptr) << where;
    EXPECT_EQ(view.DaubCount(b), static_cast<int>(board->correctlyPressedButtons.size()))
        << where << " board " << b;
    EXPECT_EQ(view.PatternsCounted(b), board->savedFoundBingoPatterns) << where << " board " << b;
    EXPECT_EQ(view.PatternsComplete(b), Reference::PatternsComplete(b)) << where << " board " << b;
    EXPECT_EQ(view.BoardShown(b), board->Object().ActiveInHierarchy()) << where << " board " << b;
    const BotView::Board expected = Reference::Cells(b);
    const BotView::Board seen = view.Cells(b);
    for (std::size_t i = 0; i < BotView::kCells; ++i)
      EXPECT_EQ(Describe(seen[i]), Describe(expected[i])) << where << " board " << b;
  }
  const int slots = static_cast<int>(BoosterController::instance->availableBoosterButtonList.size());
  ASSERT_EQ(view.SlotCount(), slots) << where;
  for (int s = 0; s < slots; ++s)
    EXPECT_EQ(view.SlotKind(s), Reference::SlotKind(s)) << where << " slot " << s;
  // The glance reads in one go what the questions above read one by one.
  const BotView::Glance glance = view.GlanceNow();
  bool anyBooster = false;
  for (int s = 0; s < slots; ++s) anyBooster = anyBooster || Reference::SlotKind(s) >= 0;
  EXPECT_EQ(glance.inputOn, view.GetEngine().Input().Enabled()) << where;
  EXPECT_EQ(glance.gameOver, Shown(gm.gameoverPanel)) << where;
  EXPECT_EQ(glance.intro, Shown(gm.IntroThemePanel)) << where;
  EXPECT_EQ(glance.finished, GameManager::gameIsFinished) << where;
  EXPECT_EQ(glance.panelOpen, BoosterController::IsAnyPanelOpen()) << where;
  EXPECT_EQ(glance.bingoLit, UIController::instance->BingoButtonStatus() == 1) << where;
  EXPECT_EQ(glance.anyBooster, anyBooster) << where;
  EXPECT_EQ(glance.called, static_cast<int>(BingoNumberGenerator::spawnedNumbers.size())) << where;
  EXPECT_EQ(glance.active, GameManager::activeBoardID) << where;
  for (int b = 0; b < 2; ++b) {
    const BingoBoardController* board = b < view.BoardCount() ? Reference::Board(b) : nullptr;
    EXPECT_EQ(glance.daubs[static_cast<std::size_t>(b)],
              board != nullptr ? static_cast<int>(board->correctlyPressedButtons.size()) : 0)
        << where << " board " << b;
  }
  std::array<int, 4> kinds{};  // one more than the slots: read empty
  ASSERT_EQ(view.SlotKinds(kinds), slots) << where;
  for (int s = 0; s < static_cast<int>(kinds.size()); ++s)
    EXPECT_EQ(kinds[static_cast<std::size_t>(s)], s < slots ? Reference::SlotKind(s) : -1)
        << where << " slot " << s;
}

// The perfect bot plays (so cells are daubed, boosters stack and are used, panels open, patterns
// are counted, and in two-board matches the boards slide) while the view is checked before every
// decision, and the buttons on screen (the monkey's targets) every quarter second.
class ViewThroughAMatch : public ::testing::TestWithParam<const char*> {};

TEST_P(ViewThroughAMatch, AnswersAsTheSceneReadAfreshOnEveryFrame) {
  MatchHarness match;
  match.Begin(GetParam());
  BotView view(match.engine);
  PerfectBot bot;
  int daubsSeen = 0;
  for (int frame = 0; frame < 60 * 150; ++frame) {
    view.Refresh();
    if (!view.InGame()) break;
    ExpectSameAsScene(view, "frame " + std::to_string(frame));
    if (::testing::Test::HasFailure()) return;
    if (frame % 15 == 0) {
      EXPECT_EQ(view.VisibleButtons(), Reference::VisibleButtons(match.engine)) << "frame " << frame;
    }
    daubsSeen = std::max(daubsSeen, view.DaubCount(0));
    bot.Think(view);
    match.Frames(1);
  }
  EXPECT_GT(daubsSeen, 5) << "the bot played";
}

INSTANTIATE_TEST_SUITE_P(Rules, ViewThroughAMatch, ::testing::Values("1Card", "2Card"));

class ViewOfAChangedScene : public ::testing::Test {
 protected:
  void SetUp() override {
    match.BeginAndStart("2Card");
    view.Refresh();
  }
  // Lets a frame run (so destroyed objects go) and looks again.
  void Look() {
    match.Frames(1);
    view.Refresh();
  }
  BingoBoardController& Board(int b) { return *match.Board(b); }
  SceneObject& CellObject(int b, int i) { return *Board(b).buttons[static_cast<std::size_t>(i)].Get(); }
  BoosterButtonController& Slot(int s) {
    return *BoosterController::instance->availableBoosterButtonList[static_cast<std::size_t>(s)].Get();
  }

  MatchHarness match;
  BotView view{match.engine};
};

TEST_F(ViewOfAChangedScene, ACellThatGoesReadsEmptyAndItsNeighboursStayAsTheyAre) {
  const int number = match.NumberAt(0, 3);
  ASSERT_EQ(view.CellOf(0, number), 3);
  ASSERT_EQ(view.CellObject(0, 3), &CellObject(0, 3));
  match.engine.Destroy(CellObject(0, 3));
  Look();
  EXPECT_EQ(view.CellObject(0, 3), nullptr);
  EXPECT_EQ(view.CellOf(0, number), -1);
  const BotView::Board cells = view.Cells(0);
  EXPECT_EQ(cells[3].number, 0);
  EXPECT_FALSE(cells[3].tappable);
  EXPECT_EQ(cells[4].number, match.NumberAt(0, 4));
  EXPECT_EQ(view.CellObject(0, 4), &CellObject(0, 4));
}

// Each board follows its own cells: a board read since the last untrack, while the other was
// not, is still read again once a cell of its own goes.
TEST_F(ViewOfAChangedScene, EachBoardsCellsFollowTheirOwnLosses) {
  const auto gone = [&](int board, int cell) {
    match.engine.Destroy(CellObject(board, cell));
    match.Frames(1);
    view.Refresh();
  };
  ASSERT_NE(view.CellObject(0, 1), nullptr);
  gone(1, 2);
  EXPECT_EQ(view.CellObject(1, 2), nullptr) << "board 1, first asked after its loss";
  EXPECT_NE(view.CellObject(0, 1), nullptr);
  gone(0, 1);
  EXPECT_EQ(view.CellObject(0, 1), nullptr) << "board 0, asked before and after its loss";
  EXPECT_EQ(view.Cells(0)[1].number, 0);
  EXPECT_EQ(view.CellObject(1, 2), nullptr);
  EXPECT_NE(view.CellObject(1, 3), nullptr);
}

// A cell dealt another number, and a wrong pick that takes its button away for a moment.
TEST_F(ViewOfAChangedScene, ACellsNumberAndButtonAreReadAsTheyAreNow) {
  match.SetCalled({match.NumberAt(0, 0)});
  match.Cell(1, 7)->SetNumber(99);  // never called
  Look();
  EXPECT_EQ(view.CellOf(1, 99), 7);
  EXPECT_EQ(view.Cells(1)[7].number, 99);
  ASSERT_TRUE(view.Cells(1)[7].tappable);
  match.Daub(1, 7);
  Look();
  EXPECT_FALSE(view.Cells(1)[7].tappable) << "a wrong pick";
  ExpectSameAsScene(view, "after a wrong pick");
  match.Seconds(0.6f);
  view.Refresh();
  EXPECT_TRUE(view.Cells(1)[7].tappable) << "half a second later";
}

TEST_F(ViewOfAChangedScene, AReplacedGameOverPanelIsTheOneLookedAt) {
  GameManager& gm = *GameManager::instance;
  SceneObject& old = *gm.gameoverPanel.Get();
  SceneObject& replacement = match.engine.CreateObject("Replacement");
  gm.gameoverPanel = &replacement;
  old.SetActive(true);
  match.engine.Destroy(old);
  Look();
  EXPECT_TRUE(view.GameOverShown()) << "the new panel is active";
  EXPECT_TRUE(view.GlanceNow().gameOver);
  replacement.SetActive(false);
  Look();
  EXPECT_FALSE(view.GameOverShown());
  EXPECT_FALSE(view.GlanceNow().gameOver);
  // Pointed at another panel and back with nothing untracked in between: the model follows the
  // handle, not only the untrack count.
  SceneObject& other = match.engine.CreateObject("Other");
  gm.gameoverPanel = &other;
  Look();
  EXPECT_TRUE(view.GlanceNow().gameOver) << "the other panel is active";
  gm.gameoverPanel = &replacement;
  Look();
  EXPECT_FALSE(view.GlanceNow().gameOver);
}

TEST_F(ViewOfAChangedScene, ASlotFollowsItsBoosterAndReadsEmptyOnceItGoes) {
  ASSERT_GE(view.SlotCount(), 2);
  Slot(1).Hold(2);
  Look();
  EXPECT_TRUE(view.SlotHasBooster(1));
  EXPECT_TRUE(view.AnySlotHasBooster());
  EXPECT_EQ(view.SlotKind(1), 2);
  ExpectSameAsScene(view, "a booster in slot 1");
  Slot(1).FreeUpBooster();
  Look();
  EXPECT_FALSE(view.SlotHasBooster(1));
  EXPECT_FALSE(view.AnySlotHasBooster());
  EXPECT_EQ(view.SlotKind(1), -1);

  Slot(0).Hold(1);
  Look();
  ASSERT_TRUE(view.SlotHasBooster(0));
  match.engine.Destroy(Slot(0).Object());
  Look();
  EXPECT_FALSE(view.SlotHasBooster(0));
  EXPECT_EQ(view.Find("BoosterSlot_0"), nullptr);
}

// The glance keeps a few slots' flags at hand; a scene with more slots is read slot by slot.
TEST_F(ViewOfAChangedScene, ASlotPastTheGlancesOwnIsSeenToo) {
  auto& slots = BoosterController::instance->availableBoosterButtonList;
  std::vector<BoosterButtonController*> added;
  while (slots.size() < 6) {
    SceneObject& o = match.engine.CreateObject("ExtraSlot_" + std::to_string(slots.size()));
    added.push_back(&o.AddComponent<BoosterButtonController>());
    slots.emplace_back(added.back());
  }
  Look();
  ExpectSameAsScene(view, "six slots, none holding");
  added.back()->Hold(1);
  Look();
  EXPECT_TRUE(view.GlanceNow().anyBooster) << "only the last slot holds one";
  ExpectSameAsScene(view, "the sixth slot holding");
}

TEST_F(ViewOfAChangedScene, ARewrittenDaubListIsReadAgain) {
  auto& pressed = Board(0).correctlyPressedButtons;
  pressed.reserve(8);
  struct Step {
    std::vector<int> daubed;  // the list's cells, in daub order
    const char* what;
  };
  const std::vector<Step> steps{
      {{0}, "one daub"},
      {{0, 6}, "a daub added"},
      {{1, 6}, "rewritten in place, the same length"},
      {{2}, "cleared and refilled, shorter"},
      {{2, 3, 4}, "grown again"},
      {{}, "cleared"},
  };
  for (const Step& step : steps) {
    pressed.clear();
    for (int i : step.daubed) pressed.emplace_back(&CellObject(0, i));
    Board(0).NoteChange();  // a list rewritten by hand is noted as the board's own writes are
    Look();
    const BotView::Board cells = view.Cells(0);
    for (int i = 0; i < BotView::kCells; ++i) {
      const bool expected = i == BingoBoardController::kCentreCell ||
                            std::find(step.daubed.begin(), step.daubed.end(), i) != step.daubed.end();
      EXPECT_EQ(cells[static_cast<std::size_t>(i)].daubed, expected) << step.what << ", cell " << i;
    }
    EXPECT_EQ(view.DaubCount(0), static_cast<int>(step.daubed.size())) << step.what;
    EXPECT_EQ(view.PatternsComplete(0), Reference::PatternsComplete(0)) << step.what;
  }
}

TEST_F(ViewOfAChangedScene, EachBoardKeepsItsOwnDaubs) {
  match.SetCalled({match.NumberAt(1, 0), match.NumberAt(1, 1)});
  match.Daub(1, 0);
  match.Daub(1, 1);
  Look();
  EXPECT_EQ(view.DaubCount(0), 0);
  EXPECT_EQ(view.DaubCount(1), 2);
  EXPECT_TRUE(view.Cells(1)[0].daubed);
  EXPECT_TRUE(view.Cells(1)[1].daubed);
  EXPECT_FALSE(view.Cells(0)[0].daubed);
  EXPECT_FALSE(view.Cells(0)[1].daubed);
  ExpectSameAsScene(view, "after daubs on the second board");
}

// A board's cells are looked for when the board is first asked about: whichever question comes
// first, a view that never looked at the board before answers as the scene reads.
TEST_F(ViewOfAChangedScene, AnyFirstQuestionAboutABoardFindsItsCells) {
  match.CallEverythingOffBoard();
  for (int i = 0; i < 5; ++i) match.Daub(1, i);  // the top row: a complete pattern
  match.Frames(1);
  ASSERT_EQ(Reference::PatternsComplete(1), 1);
  struct Case {
    const char* first;
    std::function<void(const BotView&)> ask;
  };
  const std::vector<Case> cases{
      {"patterns complete", [](const BotView& v) { EXPECT_EQ(v.PatternsComplete(1), 1); }},
      {"daub count", [](const BotView& v) { EXPECT_EQ(v.DaubCount(1), 5); }},
      {"cell of", [&](const BotView& v) { EXPECT_EQ(v.CellOf(1, match.NumberAt(1, 6)), 6); }},
      {"cell object", [&](const BotView& v) { EXPECT_EQ(v.CellObject(1, 6), &CellObject(1, 6)); }},
      {"cells", [](const BotView& v) { EXPECT_TRUE(v.Cells(1)[4].daubed); }},
      {"board shown", [](const BotView& v) { EXPECT_TRUE(v.BoardShown(1)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    BotView fresh{match.engine};
    fresh.Refresh();
    c.ask(fresh);
    ExpectSameAsScene(fresh, c.first);
  }
}

}  // namespace
}  // namespace daub
