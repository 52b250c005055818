// A fair human player. Sees each new ball after a reaction time (median about 0.6 s, with a
// slow tail), misses some balls and catches a few of them later when looking the board over,
// now and then taps a wrong cell first, calls bingo a moment after the button lights (and very
// rarely too early), keeps Extra Time for the last seconds and Double Score for a bingo, uses the
// other boosters soon, takes its time on the booster panels, and in a two-board match looks at
// the other board every few seconds.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "bots/Bot.h"
#include "bots/ReactionTime.h"
#include "engine/Random.h"

namespace daub {

class HumanBot : public Bot {
 public:
  // Chances per ball and per decision.
  static constexpr float kMissChance = 0.07f;
  static constexpr float kWrongTapChance = 0.03f;
  static constexpr float kEarlyBingoChance = 0.02f;
  static constexpr float kScanNoticeChance = 0.8f;

  explicit HumanBot(std::uint64_t seed);
  std::string Name() const override { return "human"; }
  void Think(BotView& view) override;

 private:
  enum class Act {
    Daub,
    WrongDaub,
    Bingo,
    EarlyBingo,
    UseSlot,
    PickExtraBall,
    DaubNow,
    DaubAnywhere,
    Switch,
    Start,
    Submit
  };
  struct Action {
    double due = 0;
    Act act = Act::Daub;
    int board = 0;
    int value = 0;  // number, slot or candidate
  };

  void Plan(double delay, Act act, int board = 0, int value = 0);
  void Perceive(BotView& view);
  void Do(BotView& view, const Action& action);
  void ScanBoard(BotView& view, int board, float notice);
  void PlanBoosters(BotView& view);
  void PlanPanels(BotView& view);
  bool IsPlanned(Act act) const;
  float Reaction() { return ReactionTime::Draw(random_); }
  float Uniform(float a, float b) { return random_.Range(a, b); }
  bool Chance(float p) { return random_.NextFloat() < p; }

  Pcg32 random_;
  std::vector<Action> plan_;  // kept in due order
  double now_ = 0;
  int callsSeen_ = 0;
  int activeSeen_ = -1;
  bool litSeen_ = false;
  bool introSeen_ = false;
  bool gameOverSeen_ = false;
  bool extraBallSeen_ = false;
  bool daubNowSeen_ = false;
  bool daubAnywhereSeen_ = false;
  double nextScan_ = 0;
  double nextSwitch_ = 0;
  std::array<int, 3> slotSeen_{-1, -1, -1};
};

}  // namespace daub
