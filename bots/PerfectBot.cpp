#include "bots/PerfectBot.h"

#include "bots/BotView.h"
#include "bots/CellChooser.h"
#include "engine/SceneObject.h"

namespace daub {
namespace {
// Frames to wait before a panel tap that did not take is tried again.
constexpr std::int64_t kPanelRetryFrames = 10;
}  // namespace

bool PerfectBot::Once(BotView& view) {
  if (view.Frame() - panelTapFrame_ < kPanelRetryFrames) return false;
  panelTapFrame_ = view.Frame();
  return true;
}

void PerfectBot::Think(BotView& view) {
  if (!view.InGame()) return;
  const BotView::Glance glance = view.GlanceNow();
  // Without input no branch below taps.
  if (!glance.inputOn) return;
  if (glance.gameOver) {
    if (!submitTapped_) TapSubmit(view);
    return;
  }
  if (glance.intro) {
    if (!introTapped_) TapIntro(view);
    return;
  }
  if (glance.finished) return;
  if (glance.panelOpen) {
    HandlePanels(view);
    return;
  }
  const Look look{glance.called, glance.active, glance.daubs[0], glance.daubs[1]};
  const bool changed = !(look == lastLook_) || workLeft_;
  // Most frames: nothing new on the boards (the look is the last one, no work left), the button
  // dark, the slots empty.
  if (changed || glance.bingoLit || glance.anyBooster) [[unlikely]] {
    lastLook_ = look;
    workLeft_ = false;
    Act(view, look.active, changed);
  }
}

void PerfectBot::TapSubmit(BotView& view) {
  SceneObject* submit = view.Find("SubmitScoreBTN");
  if (submit != nullptr && BotView::Tappable(*submit)) submitTapped_ = view.Tap(*submit);
}

void PerfectBot::TapIntro(BotView& view) {
  if (SceneObject* start = view.Find("IntoThemeStartBtn")) introTapped_ = view.Tap(*start);
}

void PerfectBot::Act(BotView& view, int active, bool changed) {
  if (changed && Daub(view, active)) {
    workLeft_ = true;  // look again once the taps are in
    return;
  }
  // The button stays lit after a blackout; a board whose every pattern is counted has nothing new.
  if (view.BingoLit() && view.PatternsComplete(active) > view.PatternsCounted(active)) {
    if (SceneObject* bingo = view.Find("BingoButton")) view.Tap(*bingo);
    return;
  }
  for (int slot = 0; view.AnySlotHasBooster() && slot < view.SlotCount(); ++slot) {
    if (!view.SlotHasBooster(slot)) continue;
    if (SceneObject* s = view.Find("BoosterSlot_" + std::to_string(slot))) {
      view.Tap(*s);
      return;
    }
  }
  if (view.GameMode() == 2) {
    const int other = 1 - active;
    if (changed && view.BoardShown(other) && HasWork(view, other)) {
      workLeft_ = true;
      if (SceneObject* select = view.Find("SelectBoardButton_" + std::to_string(other));
          select != nullptr && BotView::Tappable(*select))
        view.Tap(*select);
    }
  }
}

bool PerfectBot::HasWork(BotView& view, int board) const {
  for (const BotView::Cell& cell : view.Cells(board)) {
    if (!cell.daubed && view.IsCalled(cell.number)) return true;
  }
  return false;
}

bool PerfectBot::Daub(BotView& view, int board) {
  bool work = false;
  for (const BotView::Cell& cell : view.Cells(board)) {
    if (cell.daubed || !view.IsCalled(cell.number)) continue;
    // A cell still sliding in, or not tappable yet, is tried again next frame.
    work = true;
    if (!cell.tappable) continue;
    if (SceneObject* o = view.CellObject(board, cell.index)) view.Tap(*o);
  }
  return work;
}

void PerfectBot::HandlePanels(BotView& view) {
  const int active = view.ActiveBoard();
  if (view.ExtraBallOpen()) {
    const std::vector<int> candidates = view.ExtraBallCandidates();
    const int pick = CellChooser::BestNumber(view.Cells(active), candidates);
    if (pick >= 0 && Once(view)) {
      if (SceneObject* ball = view.Find("ExtraBall_" + std::to_string(pick))) view.Tap(*ball);
    }
    return;
  }
  if (view.DaubNowOpen()) {
    const int cell = view.CellOf(active, view.DaubNowNumber());
    if (cell >= 0 && Once(view)) {
      if (SceneObject* o = view.CellObject(active, cell)) view.Tap(*o);
    }
    return;
  }
  if (view.DaubAnywhereOpen()) {
    const BotView::Board board = view.Cells(active);
    int cell = CellChooser::Best(board, view, true);
    if (cell < 0) cell = CellChooser::Best(board, view, false);
    if (cell >= 0 && Once(view)) {
      if (SceneObject* o = view.CellObject(active, cell)) view.Tap(*o);
    }
  }
}

}  // namespace daub
