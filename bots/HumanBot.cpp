#include "bots/HumanBot.h"

#include <algorithm>
#include <string>

#include "bots/BotView.h"
#include "bots/CellChooser.h"
#include "engine/SceneObject.h"
#include "game/balls/BingoNumberGenerator.h"
#include "game/boosters/Booster.h"

namespace daub {
namespace {

constexpr int kExtraTime = static_cast<int>(Booster::boosterTypes::ExtraTime);
constexpr int kDoubleScore = static_cast<int>(Booster::boosterTypes::DoubleScore);
// Extra Time is kept for the last seconds, Double Score for a bingo or the end.
constexpr float kExtraTimeAt = 20;
constexpr float kDoubleScoreAt = 25;
constexpr double kRetry = 0.4;

bool Adjacent(int a, int b) {
  const int dr = a / 5 - b / 5;
  const int dc = a % 5 - b % 5;
  return a != b && dr >= -1 && dr <= 1 && dc >= -1 && dc <= 1;
}

}  // namespace

HumanBot::HumanBot(std::uint64_t seed) : random_(seed, 0x68756d616eULL) {}

void HumanBot::Plan(double delay, Act act, int board, int value) {
  Action a{now_ + delay, act, board, value};
  // After every action due at the same time or earlier: the order of plans stays the order made.
  const auto at = std::upper_bound(plan_.begin(), plan_.end(), a.due,
                                   [](double due, const Action& other) { return due < other.due; });
  plan_.insert(at, a);
}

bool HumanBot::IsPlanned(Act act) const {
  return std::any_of(plan_.begin(), plan_.end(), [act](const Action& a) { return a.act == act; });
}

void HumanBot::Think(BotView& view) {
  if (!view.InGame()) return;
  now_ = view.Now();
  Perceive(view);
  while (!plan_.empty() && plan_.front().due <= now_) {
    const Action action = plan_.front();
    plan_.erase(plan_.begin());
    Do(view, action);
  }
}

void HumanBot::Perceive(BotView& view) {
  if (view.GameOverShown()) {
    if (!gameOverSeen_) {
      gameOverSeen_ = true;
      plan_.clear();
      // Some wait for the ring to run out; others press the button once it is there.
      if (Chance(0.6f)) Plan(Uniform(3.2f, 6.0f), Act::Submit);
    }
    return;
  }
  if (view.IntroShown()) {
    if (!introSeen_) {
      introSeen_ = true;
      if (Chance(0.7f)) Plan(Uniform(0.8f, 2.5f), Act::Start);
    }
    return;
  }
  if (!view.InputOn() || view.Finished()) return;

  PlanPanels(view);
  const int active = view.ActiveBoard();
  const std::vector<int>& called = BingoNumberGenerator::spawnedNumbers;
  for (; callsSeen_ < static_cast<int>(called.size()); ++callsSeen_) {
    const int number = called[static_cast<std::size_t>(callsSeen_)];
    if (view.CellOf(active, number) < 0 || Chance(kMissChance)) continue;
    const float reaction = Reaction();
    if (Chance(kWrongTapChance)) {
      Plan(reaction * 0.8f, Act::WrongDaub, active, number);
      Plan(reaction + 0.35f + Reaction() * 0.5f, Act::Daub, active, number);
    } else {
      Plan(reaction, Act::Daub, active, number);
    }
  }
  if (active != activeSeen_) {
    if (activeSeen_ >= 0) ScanBoard(view, active, 0.9f);
    activeSeen_ = active;
    nextScan_ = now_ + Uniform(5, 9);
  }
  if (now_ >= nextScan_) {
    ScanBoard(view, active, kScanNoticeChance);
    nextScan_ = now_ + Uniform(5, 9);
  }

  const bool lit = view.BingoLit();
  if (lit && !litSeen_) {
    float delay = Reaction() + Uniform(0.1f, 0.8f);
    // Points of a bingo are doubled under Double Score: worth using it first.
    for (int slot = 0; slot < view.SlotCount(); ++slot) {
      if (view.SlotKind(slot) == kDoubleScore) {
        Plan(delay, Act::UseSlot, 0, slot);
        delay += 0.5f + Reaction() * 0.5f;
        break;
      }
    }
    Plan(delay, Act::Bingo);
  }
  litSeen_ = lit;
  PlanBoosters(view);

  if (view.GameMode() == 2 && now_ >= nextSwitch_) {
    nextSwitch_ = now_ + Uniform(4, 8);
    const bool busy =
        std::any_of(plan_.begin(), plan_.end(), [](const Action& a) { return a.act == Act::Daub; });
    if (!busy) Plan(Reaction(), Act::Switch, 0, 1 - active);
  }
}

void HumanBot::PlanPanels(BotView& view) {
  if (view.ExtraBallOpen() && !extraBallSeen_) Plan(Uniform(0.8f, 2.2f), Act::PickExtraBall);
  if (view.DaubNowOpen() && !daubNowSeen_) Plan(Reaction() + 0.2f, Act::DaubNow);
  if (view.DaubAnywhereOpen() && !daubAnywhereSeen_) Plan(Uniform(1.0f, 3.0f), Act::DaubAnywhere);
  extraBallSeen_ = view.ExtraBallOpen();
  daubNowSeen_ = view.DaubNowOpen();
  daubAnywhereSeen_ = view.DaubAnywhereOpen();
}

void HumanBot::PlanBoosters(BotView& view) {
  // Empty slots seen empty before: nothing to notice and nothing to use.
  if (!view.AnySlotHasBooster() && slotSeen_ == std::array<int, 3>{-1, -1, -1}) return;
  // What the slots hold, read once: planning changes nothing on screen.
  std::array<int, 3> kinds{};
  const int slots = std::min(view.SlotKinds(kinds), 3);
  int stacked = 0;
  for (int slot = 0; slot < slots; ++slot) {
    const int kind = kinds[static_cast<std::size_t>(slot)];
    stacked += kind >= 0 ? 1 : 0;
    auto& seen = slotSeen_[static_cast<std::size_t>(slot)];
    if (kind == seen) continue;
    seen = kind;
    // Daub Anywhere and Select Extra Ball help at once; the other two wait for their moment.
    if (kind >= 0 && kind != kExtraTime && kind != kDoubleScore)
      Plan(Reaction() + Uniform(0.2f, 1.0f), Act::UseSlot, 0, slot);
  }
  if (IsPlanned(Act::UseSlot)) return;
  const float left = view.RemainingTime();
  const bool started = view.ClockStarted();
  for (int slot = 0; slot < slots; ++slot) {
    const int kind = kinds[static_cast<std::size_t>(slot)];
    const bool due = (kind == kExtraTime && started && left < kExtraTimeAt) ||
                     (kind == kDoubleScore && started && left < kDoubleScoreAt) ||
                     (kind >= 0 && stacked >= 3);
    if (due) {
      Plan(Reaction(), Act::UseSlot, 0, slot);
      return;
    }
  }
}

void HumanBot::ScanBoard(BotView& view, int board, float notice) {
  int found = 0;
  for (const BotView::Cell& cell : view.Cells(board)) {
    if (cell.daubed || !view.IsCalled(cell.number)) continue;
    const bool planned = std::any_of(plan_.begin(), plan_.end(), [&](const Action& a) {
      return a.act == Act::Daub && a.board == board && a.value == cell.number;
    });
    if (planned || !Chance(notice)) continue;
    Plan(0.4f + 0.35f * static_cast<float>(found) + Reaction() * 0.3f, Act::Daub, board, cell.number);
    ++found;
  }
}

void HumanBot::Do(BotView& view, const Action& a) {
  const int active = view.ActiveBoard();
  auto tapNamed = [&view](const std::string& name) {
    SceneObject* o = view.Find(name);
    return o != nullptr && BotView::Tappable(*o) && view.Tap(*o);
  };
  switch (a.act) {
    case Act::Daub: {
      if (a.board != active) return;  // looked away; a later scan finds it
      const int index = view.CellOf(a.board, a.value);
      if (index < 0) return;
      const BotView::Cell cell = view.Cells(a.board)[static_cast<std::size_t>(index)];
      if (cell.daubed) return;
      SceneObject* o = view.CellObject(a.board, index);
      if (!cell.tappable || o == nullptr || !view.Tap(*o)) {
        Plan(kRetry, Act::Daub, a.board, a.value);
        return;
      }
      // A board one cell short of a pattern now and then fools the eye.
      const BotView::Board board = view.Cells(a.board);
      bool nearly = false;
      for (int p = 0; p < 13 && !nearly; ++p) nearly = CellChooser::Missing(board, p) == 2;
      if (nearly && Chance(kEarlyBingoChance)) Plan(Uniform(0.5f, 1.2f), Act::EarlyBingo);
      return;
    }
    case Act::WrongDaub: {
      const int right = view.CellOf(a.board, a.value);
      if (a.board != active || right < 0) return;
      for (const BotView::Cell& cell : view.Cells(a.board)) {
        if (!Adjacent(cell.index, right) || cell.daubed || !cell.tappable || view.IsCalled(cell.number))
          continue;
        if (SceneObject* o = view.CellObject(a.board, cell.index)) view.Tap(*o);
        return;
      }
      return;
    }
    case Act::Bingo:
      // A lit button over a board marked all over (a blackout counted) is no call.
      if (view.BingoLit() && view.PatternsCounted(active) < 14) tapNamed("BingoButton");
      return;
    case Act::EarlyBingo:
      if (!view.BingoLit()) tapNamed("BingoButton");
      return;
    case Act::UseSlot:
      if (view.ExtraBallOpen() || view.DaubNowOpen() || view.DaubAnywhereOpen()) {
        Plan(kRetry, Act::UseSlot, 0, a.value);
      } else if (view.SlotHasBooster(a.value)) {
        tapNamed("BoosterSlot_" + std::to_string(a.value));
      }
      return;
    case Act::PickExtraBall: {
      if (!view.ExtraBallOpen()) return;
      const std::vector<int> candidates = view.ExtraBallCandidates();
      if (candidates.empty()) return;
      int pick = CellChooser::BestNumber(view.Cells(active), candidates);
      if (pick < 0 || Chance(0.25f)) pick = random_.Range(0, static_cast<int>(candidates.size()));
      tapNamed("ExtraBall_" + std::to_string(pick));
      return;
    }
    case Act::DaubNow: {
      if (!view.DaubNowOpen()) return;
      const int index = view.CellOf(active, view.DaubNowNumber());
      SceneObject* o = index >= 0 ? view.CellObject(active, index) : nullptr;
      if (o == nullptr || !view.Tap(*o)) Plan(kRetry, Act::DaubNow);
      return;
    }
    case Act::DaubAnywhere: {
      if (!view.DaubAnywhereOpen()) return;
      const BotView::Board board = view.Cells(active);
      int index = Chance(0.8f) ? CellChooser::Best(board, view, true) : -1;
      if (index < 0) {
        std::vector<int> open;
        for (const BotView::Cell& cell : board) {
          if (!cell.daubed && cell.tappable) open.push_back(cell.index);
        }
        if (!open.empty())
          index = open[static_cast<std::size_t>(random_.Range(0, static_cast<int>(open.size())))];
      }
      SceneObject* o = index >= 0 ? view.CellObject(active, index) : nullptr;
      if (o == nullptr || !view.Tap(*o)) Plan(kRetry, Act::DaubAnywhere);
      return;
    }
    case Act::Switch:
      if (active != a.value) tapNamed("SelectBoardButton_" + std::to_string(a.value));
      return;
    case Act::Start:
      if (view.IntroShown()) tapNamed("IntoThemeStartBtn");
      return;
    case Act::Submit:
      if (!view.GameOverShown()) return;
      if (!view.InputOn() || !tapNamed("SubmitScoreBTN")) Plan(kRetry, Act::Submit);
      return;
  }
}

}  // namespace daub
