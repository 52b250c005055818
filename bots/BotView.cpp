#include "bots/BotView.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"

namespace daub {
namespace {

// The tap targets of the game scene a player can name.
const std::set<std::string, std::less<>>& TargetNames() {
  static const std::set<std::string, std::less<>> names{
      "IntoThemeStartBtn", "BingoButton",   "SelectBoardButton_0", "SelectBoardButton_1", "BoosterSlot_0",
      "BoosterSlot_1",     "BoosterSlot_2", "SettingsButton",      "NumbersGridButton",   "ExtraBall_0",
      "ExtraBall_1",       "ExtraBall_2",   "ExtraBall_3",         "SubmitScoreBTN",      "CloseButton",
      "MusicSlider",       "SoundSlider",   "HapticButton",        "VoiceNextButton",     "VoicePrevButton",
      "HowToPlayButton",   "EndGameButton", "TutorialButton"};
  return names;
}

// The targets' lengths and first letters, so that most names are passed over without a lookup.
struct TargetSketch {
  std::uint64_t lengths = 0;
  std::uint64_t firsts = 0;  // by the first letter's code less 64
  static std::uint64_t Bit(std::size_t n) { return n < 64 ? std::uint64_t{1} << n : 0; }
  static std::size_t FirstOf(const std::string& name) {
    const auto c = static_cast<unsigned char>(name.empty() ? 0 : name[0]);
    return c >= 64 ? c - 64 : 64;
  }
  bool MayBeOne(const std::string& name) const {
    return (lengths & Bit(name.size())) != 0 && (firsts & Bit(FirstOf(name))) != 0;
  }
};

const TargetSketch& Sketch() {
  static const TargetSketch sketch = [] {
    TargetSketch out;
    for (const std::string& name : TargetNames()) {
      out.lengths |= TargetSketch::Bit(name.size());
      out.firsts |= TargetSketch::Bit(TargetSketch::FirstOf(name));
    }
    return out;
  }();
  return sketch;
}

// The named targets under an object (not being destroyed), in tree order.
void GatherTargets(SceneObject& o,
                   std::map<std::string, std::vector<Handle<SceneObject>>, std::less<>>& named) {
  if (o.IsDestroying()) return;
  if (Sketch().MayBeOne(o.Name()) && TargetNames().contains(o.Name())) named[o.Name()].emplace_back(&o);
  for (std::size_t i = 0; i < o.ChildCount(); ++i) GatherTargets(*o.Child(i), named);
}

bool Inside(Vec2 point, Vec2 screen) {
  return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

}  // namespace

BotView::BotView(Engine& engine) : engine_(engine) {}

Vec2 BotView::ScreenSize() const {
  return {static_cast<float>(engine_.GetScreen().width), static_cast<float>(engine_.GetScreen().height)};
}

void BotView::Refresh() {
  tapsQueued_ = 0;
  looked_ = false;
}

void BotView::LookNow() const {
  looked_ = true;
  const Model* model = Model::Current();
  const std::string& scene = engine_.ActiveSceneName();
  inGame_ = model != nullptr && scene.size() == 4 && std::memcmp(scene.data(), "Game", 4) == 0;
  model_ = inGame_ ? model : nullptr;
  if (!inGame_) return;
  if (model->serial != modelSerial_) Rescan();
  boardCount_ = static_cast<int>(model->boards.size());
}

void BotView::Rescan() const {
  modelSerial_ = model_->serial;
  named_.clear();
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) GatherTargets(*engine_.Root(i), named_);
}

// ---- boards ----

bool BotView::BoardShown(int board) const {
  const Model::Board* b = BoardAt(board);
  return b != nullptr && b->shown;
}

int BotView::PatternsCounted(int board) const {
  const Model::Board* b = BoardAt(board);
  return b != nullptr && b->present ? b->patternsCounted : 0;
}

int BotView::PatternsComplete(int board) const {
  const Model::Board* b = BoardAt(board);
  return b != nullptr && b->present ? b->patternsComplete : 0;
}

BotView::Board BotView::Cells(int board) const {
  Board out{};
  const Model::Board* b = BoardAt(board);
  if (b == nullptr) return out;
  for (int i = 0; i < kCells; ++i) {
    Cell& cell = out[Index(i)];
    cell.index = i;
    cell.number = b->numbers[Index(i)];
    cell.tappable = b->Tappable(i);
    cell.daubed = b->Daubed(i);
  }
  return out;
}

SceneObject* BotView::CellObject(int board, int index) const {
  const Model::Board* b = BoardAt(board);
  if (b == nullptr || index < 0 || index >= kCells) return nullptr;
  return b->cells[Index(index)].Get();
}

int BotView::CellOf(int board, int number) const {
  const Model::Board* b = BoardAt(board);
  if (b == nullptr || !b->cellsFound) return -1;
  for (int i = 0; i < kCells; ++i) {
    if (b->numbers[Index(i)] == number && i != Model::kCentreCell) return i;
  }
  return -1;
}

// ---- boosters ----

std::vector<int> BotView::ExtraBallCandidates() const {
  return InMatch() ? model_->boosters.extraBallCandidates : std::vector<int>{};
}

// ---- objects and taps ----

SceneObject* BotView::Find(std::string_view name) const {
  Look();
  const auto it = named_.find(name);
  if (it == named_.end()) return nullptr;
  for (const Handle<SceneObject>& h : it->second) {
    SceneObject* o = h.Get();
    if (o != nullptr && o->ActiveInHierarchy()) return o;
  }
  return nullptr;
}

bool BotView::Tappable(const SceneObject& object) {
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (const auto* button = o->GetComponent<Button>(); button != nullptr && button->Enabled())
      return button->Interactable();
  }
  return false;
}

Vec2 BotView::Centre(const SceneObject& object) const {
  const Vec2 screen = ScreenSize();
  return UiLayout::ScreenRect(object, screen.x, screen.y).Center();
}

bool BotView::OnScreen(const SceneObject& object) const { return InsideScreen(Centre(object)); }

bool BotView::InsideScreen(Vec2 point) const { return Inside(point, ScreenSize()); }

bool BotView::Reachable(const SceneObject& object) const {
  if (!object.ActiveInHierarchy() || !OnScreen(object)) return false;
  for (const SceneObject* o = engine_.Input().HitTest(Centre(object)); o != nullptr; o = o->Parent()) {
    if (o == &object) return true;
  }
  return false;
}

namespace {

// The buttons on screen in tree order. The walk carries each object's frame down from its canvas,
// the same frames UiLayout::ScreenRect works out from the canvas again for every object.
class ButtonWalk {
 public:
  ButtonWalk(Vec2 screen, std::vector<SceneObject*>& out) : screen_(screen), out_(out) {}

  struct Under {
    const Canvas* canvas = nullptr;
    float scale = 1;
    UiLayout::Frame frame;
  };

  void Visit(SceneObject& o, const Under& parent) {
    if (!o.ActiveSelf() || o.IsDestroying()) return;
    const bool button = o.GetComponent<Button>() != nullptr;
    if (!button && o.ChildCount() == 0) return;  // a leaf that takes no taps needs no frame
    Under here;
    if (const auto* canvas = o.MayHoldCanvas() ? o.GetComponent<Canvas>() : nullptr) {
      here.canvas = canvas;
      here.scale = UiLayout::CanvasScale(*canvas, screen_.x, screen_.y);
      here.frame = UiLayout::CanvasFrame(screen_.x / here.scale, screen_.y / here.scale);
    } else if (parent.canvas != nullptr) {
      here.canvas = parent.canvas;
      here.scale = parent.scale;
      here.frame = UiLayout::ChildFrame(parent.frame, o.GetRect());
    }
    if (button) {
      // Outside any canvas an object has no rectangle: it counts as at the top left corner.
      const Rect rect =
          here.canvas != nullptr ? UiLayout::ScreenRectOf(here.frame, here.scale, screen_.y) : Rect{};
      if (Inside(rect.Center(), screen_)) out_.push_back(&o);
    }
    for (std::size_t i = 0; i < o.ChildCount(); ++i) Visit(*o.Child(i), here);
  }

 private:
  Vec2 screen_;
  std::vector<SceneObject*>& out_;
};

}  // namespace

std::vector<SceneObject*> BotView::VisibleButtons() const {
  std::vector<SceneObject*> out;
  ButtonWalk walk(ScreenSize(), out);
  for (std::size_t i = 0; i < engine_.RootCount(); ++i) walk.Visit(*engine_.Root(i), {});
  return out;
}

bool BotView::Tap(const SceneObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  const Vec2 centre = Centre(object);
  if (!InsideScreen(centre)) return false;
  TapAt(centre);
  return true;
}

void BotView::TapAt(Vec2 point) {
  engine_.Input().QueueTap(point);
  ++tapsQueued_;
}

}  // namespace daub
