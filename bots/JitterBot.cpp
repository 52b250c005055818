#include "bots/JitterBot.h"

#include "bots/BotView.h"
#include "engine/SceneObject.h"

namespace daub {

int JitterBot::NewestCell(BotView& view, int board) {
  const int index = view.CellOf(board, view.NewestBall());
  if (index < 0 || view.Cells(board)[static_cast<std::size_t>(index)].daubed) return -1;
  return index;
}

bool JitterBot::HasWork(BotView& view, int board) const { return NewestCell(view, board) >= 0; }

bool JitterBot::Daub(BotView& view, int board) {
  const int newest = view.NewestBall();
  if (newest == 0) return false;
  // One draw per ball, whichever board it is on, so the waits follow the calls alone.
  if (newest != newest_) {
    newest_ = newest;
    readyAt_ = view.Now() + random_.Range(kShortestWait, kLongestWait);
  }
  const int index = NewestCell(view, board);
  if (index < 0) return false;
  if (view.Now() < readyAt_) return true;
  const BotView::Cell cell = view.Cells(board)[static_cast<std::size_t>(index)];
  // A cell still sliding in is tried again next frame.
  if (cell.tappable) {
    if (SceneObject* o = view.CellObject(board, index)) view.Tap(*o);
  }
  return true;
}

}  // namespace daub
