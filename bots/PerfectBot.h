// The best a player could do with the same screen: daubs every called number the frame after it
// shows, calls bingo the frame after the button lights, uses each booster as soon as it stacks,
// picks the most useful cell or extra ball on the booster panels, and skips the waits it may
// skip (the intro, the submit button). In a two-board match it switches to the other board
// whenever that board has called numbers to daub. Which cells it daubs, and when, is its one
// overridable step: a bot that daubs otherwise keeps all its other choices (JitterBot).
#pragma once

#include <cstdint>

#include "bots/Bot.h"

namespace daub {

class PerfectBot : public Bot {
 public:
  std::string Name() const override { return "perfect"; }
  void Think(BotView& view) override;

 protected:
  // Queues this frame's daubs on the board; true while the board has daubs still to come (taps
  // queued, cells not yet tappable, or a wait), so that the next frame looks again.
  virtual bool Daub(BotView& view, int board);
  // Whether the board has daubs to come: worth switching to in a two-board match.
  virtual bool HasWork(BotView& view, int board) const;

 private:
  // A frame with something that may want a tap: new balls or daubs, a lit button, a booster.
  void Act(BotView& view, int active, bool changed);
  void TapSubmit(BotView& view);
  void TapIntro(BotView& view);
  // The open booster panel's one choice.
  void HandlePanels(BotView& view);
  // One tap per panel opening, tried again if the panel is still open a little later.
  bool Once(BotView& view);

  // What the boards looked like at the last full look; nothing to daub appears without a change.
  struct Look {
    int called = -1;
    int active = -1;
    int daubs0 = -1;
    int daubs1 = -1;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look lastLook_;
  bool workLeft_ = true;

  std::int64_t panelTapFrame_ = -100;
  bool introTapped_ = false;
  bool submitTapped_ = false;
};

}  // namespace daub
