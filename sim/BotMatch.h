// One whole match played by a bot, headless: the bot looks before every frame and taps, the
// frames run at a fixed time step, and the match ends at the clean-up scene after the hand-over
// (or at the frame limit, reported as unfinished).
#pragma once

#include <cstdint>
#include <memory>

#include "bots/Bot.h"
#include "bots/BotView.h"
#include "headless/MatchHost.h"
#include "headless/MatchOutcome.h"

namespace daub {

class BotMatch {
 public:
  // Twenty minutes of frames at 60 per second: far beyond any match a bot can make last.
  static constexpr std::int64_t kDefaultMaxFrames = 60LL * 60 * 20;

  BotMatch(const MatchStart& start, std::unique_ptr<Bot> bot, float dt, MatchHost::Options options = {});
  MatchHost& Host() { return host_; }
  // With `check`, every frame and the end go through an InvariantChecker.
  MatchOutcome Run(std::int64_t maxFrames = kDefaultMaxFrames, bool check = false);

 private:
  MatchHost host_;
  std::unique_ptr<Bot> bot_;
  BotView view_;
  float dt_;
};

}  // namespace daub
