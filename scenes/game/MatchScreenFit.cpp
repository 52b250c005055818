#include "scenes/game/MatchScreenFit.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "ui/SafeAreaLayer.h"

namespace daub {
namespace {

constexpr float kBoardMaxScale = 1.3f;
// A board at most this share of the safe width (704 of 960), so the other board stays off screen.
constexpr float kBoardRoomWidth = 960;
constexpr float kBoardMargin = 30;   // above and below the boards
constexpr float kBottomMargin = 40;  // under the bottom row, inside the safe area
constexpr float kGroupGap = 12;      // between controls of one group
// Taller than 2:1 the bottom row comes down into the extra room, by this share of it.
constexpr float kTallDesignHeight = 1920;
constexpr float kTallFrom = 2160;
constexpr float kTallDrop = 0.375f;

float Width(const SceneObject& o) { return o.GetRect().sizeDelta.x * o.GetRect().localScale.x; }

}  // namespace

void MatchScreenFit::Start() {
  // The match's own rules placed the bottom group when the scene woke; that is the starting point.
  if (SceneObject* bottom = bottomUi.Get()) ruleBottomY_ = bottom->GetRect().anchoredPosition.y;
  started_ = true;
  // Woken when the screen changes (a browser's resize or rotation), it refits in the update pass,
  // as it did when it looked every frame.
  GetEngine().WatchedScreen().AddReader(*this);
  Apply();
}

void MatchScreenFit::Update() {
  if (SafeRoom::Changed(applied_, GetEngine().GetScreen())) Apply();
  SleepUntilWoken();  // only a new screen (a watched value) changes what it does
}

void MatchScreenFit::Apply() {
  if (!started_) return;
  const Screen& screen = GetEngine().GetScreen();
  applied_ = screen;
  if (screen.width <= 0 || screen.height <= 0) return;
  const Vec2 room = FitHolder(screen);
  const float bottomBarTop = PlaceBottomBar(room);
  SpreadBottomRow(room.x);
  PlaceBoards(room, bottomBarTop);
}

Vec2 MatchScreenFit::FitHolder(const Screen& screen) {
  const SafeRoom room = SafeRoom::Of(screen, scaler.Get());
  const Vec2 canvas = room.canvas;
  const Vec2 usable = room.usable;
  const float top = room.top;
  const float bottom = room.bottom;
  const float left = room.left;
  const float right = room.right;
  // A canvas short of room shows the whole layout smaller instead of cutting it.
  const float k = std::min({1.0f, usable.x / kLayoutWidth, usable.y / kLayoutHeight});
  const Vec2 holderSize{canvas.x / k, canvas.y / k};
  if (SceneObject* o = holder.Get()) {
    o->EditRect()->localScale = {k, k, 1};
    o->EditRect()->sizeDelta = {holderSize.x - canvas.x, holderSize.y - canvas.y};
  }
  if (SceneObject* o = safeArea.Get()) {
    o->EditRect()->sizeDelta = {-(left + right) / k, -(top + bottom) / k};
    o->EditRect()->anchoredPosition.x = (left - right) * 0.5f / k;
    o->EditRect()->anchoredPosition.y = (bottom - top) * 0.5f / k;
  }
  CoverWithBackground(holderSize);
  return {usable.x / k, usable.y / k};
}

void MatchScreenFit::CoverWithBackground(Vec2 holderSize) {
  SceneObject* o = background.Get();
  if (o == nullptr) return;
  Vec2 size{holderSize.x, holderSize.x / kBackgroundAspect};
  if (size.y < holderSize.y) size = {holderSize.y * kBackgroundAspect, holderSize.y};
  o->EditRect()->anchorMin = o->EditRect()->anchorMax = {0.5f, 0.5f};
  o->EditRect()->pivot = {0.5f, 0.5f};
  o->EditRect()->anchoredPosition.x = o->EditRect()->anchoredPosition.y = 0;
  o->EditRect()->sizeDelta = size;
}

float MatchScreenFit::PlaceBottomBar(Vec2 room) {
  SceneObject* o = bottomUi.Get();
  if (o == nullptr) return -room.y * 0.5f;
  float target = ruleBottomY_;
  if (room.y > kTallFrom + 1) target -= (room.y - kTallDesignHeight) * kTallDrop;
  const float half = bottomBarHeight * 0.5f;
  target = std::max(target, -room.y * 0.5f + kBottomMargin + half);
  // Moved through its anchor: its anchored position stays the one the match's rules gave it.
  o->EditRect()->anchorMin.y = o->EditRect()->anchorMax.y = 0.5f + (target - ruleBottomY_) / room.y;
  float tallest = half;
  for (const auto& group : bottomRow) {
    for (const auto& handle : group) {
      if (const SceneObject* c = handle.Get(); c != nullptr && c->ActiveSelf())
        tallest = std::max(tallest, c->GetRect().sizeDelta.y * c->GetRect().localScale.y * 0.5f);
    }
  }
  if (firstGroupBar) tallest = std::max(tallest, firstGroupBarTop);
  return target + tallest;
}

void MatchScreenFit::SpreadBottomRow(float width) {
  std::vector<std::vector<SceneObject*>> groups;
  float total = 0;
  SceneObject* barOver = nullptr;  // the first group's first control, once placed
  for (const auto& group : bottomRow) {
    std::vector<SceneObject*> shown;
    for (const auto& handle : group) {
      if (SceneObject* c = handle.Get(); c != nullptr && c->ActiveSelf()) {
        total += Width(*c) + (shown.empty() ? 0 : kGroupGap);
        shown.push_back(c);
      }
    }
    if (groups.empty() && &group == &bottomRow.front() && !shown.empty()) barOver = shown.front();
    if (!shown.empty()) groups.push_back(std::move(shown));
  }
  if (groups.empty()) return;
  const float gap = std::max(kGroupGap, (width - total) / static_cast<float>(groups.size() + 1));
  float x = -(total + gap * static_cast<float>(groups.size() - 1)) * 0.5f;
  for (const auto& group : groups) {
    for (SceneObject* c : group) {
      c->EditRect()->anchoredPosition.x = x + Width(*c) * 0.5f;
      x += Width(*c) + kGroupGap;
    }
    x += gap - kGroupGap;
  }
  if (SceneObject* bar = firstGroupBar.Get(); bar != nullptr && barOver != nullptr) {
    const float left = barOver->GetRect().anchoredPosition.x - Width(*barOver) * 0.5f;
    bar->EditRect()->anchoredPosition.x = left + Width(*bar) * 0.5f;
  }
}

void MatchScreenFit::PlaceBoards(Vec2 room, float bottomBarTop) {
  SceneObject* o = boardArea.Get();
  if (o == nullptr || boardWidth <= 0 || boardHeight <= 0) return;
  const float top = room.y * 0.5f - topBarHeight;
  const float bottom = bottomBarTop;
  const float scale =
      std::min({kBoardMaxScale, (top - bottom - 2 * kBoardMargin) / boardHeight, room.x / kBoardRoomWidth});
  o->EditRect()->localScale = {scale, scale, 1};
  o->EditRect()->anchoredPosition.y = (top + bottom) * 0.5f - boardY * scale;
  if (SceneObject* band = hud.Get()) {
    band->EditRect()->anchorMin = {0, 0.5f};
    band->EditRect()->anchorMax = {1, 0.5f};
    band->EditRect()->sizeDelta = {0, 0};
    band->EditRect()->anchoredPosition.y = (top + bottom) * 0.5f + boardHeaderY * scale;
  }
}

}  // namespace daub
